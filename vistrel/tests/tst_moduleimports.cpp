#include "support/qmlsnippet.h"
#include "tests/support/warningcatcher.h"
#include "vistrel/qmlwidget.h"

#include <QApplication>
#include <QFile>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

// Which file each RavelinUI type resolves to at each module version, and that every type of every
// module version loads without a single warning.
class TestModuleImports : public QObject
{
    Q_OBJECT
private slots:
    void resolvesToGeneration_data();
    void resolvesToGeneration();
    void loadsEverything_data();
    void loadsEverything();

private:
    void checkType();
};

namespace {

// The QML text that makes an instance of type, or reads the singleton type, from module at version.
QString instanceText(const QString &module, const QString &version, const QString &type, bool singleton)
{
    const QString body = singleton ? QStringLiteral("QtObject { property var probe: %1 }").arg(type)
                                   : QStringLiteral("QtObject { property var probe: %1 {} }").arg(type);
    return QStringLiteral("import QtQml 2.2\nimport %1 %2\n%3\n").arg(module, version, body);
}

// The module file behind type (each type's file is named after it), "native" for a type registered
// from C++, or "" when the import does not offer it; holder receives the object that holds the
// instance as its property "probe".
QString resolve(QQmlEngine *engine, const QString &module, const QString &version, const QString &type,
                bool singleton, std::unique_ptr<QObject> &holder)
{
    QObject *made = nullptr;
    const QStringList files
            = QmlSnippet::moduleFilesLoaded(engine, instanceText(module, version, type, singleton), &made);
    holder.reset(made);
    const QStringList named = files.filter(QRegularExpression(QStringLiteral("(^|/)%1\\.qml$").arg(type)));
    if (!made)
        return QString();
    return named.isEmpty() ? QStringLiteral("native") : named.first();
}

// One row per type at one version, with the module file it must resolve to (see resolve()).
void addTypeColumns()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("singleton");
    QTest::addColumn<QString>("file");
}

} // namespace

void TestModuleImports::resolvesToGeneration_data()
{
    addTypeColumns();

    const auto row = [](const char *module, const char *version, const char *type, const char *file) {
        QTest::addRow("%s %s %s", module, version, type)
                << module << version << type << (QByteArray(type) == "Theme") << file;
    };
    row("RavelinUI", "2.1", "Button", "2.1/Button.qml");
    row("RavelinUI", "2.1", "ClassicCheckBox", "2.1/ClassicCheckBox.qml");
    row("RavelinUI", "2.1", "CustomEditableComboBox", "2.1/CustomEditableComboBox.qml");
    row("RavelinUI", "2.1", "Theme", "2.1/Theme.qml");
    row("RavelinUI", "2.1", "Label", "2.0/Label.qml");
    row("RavelinUI", "2.1", "Title", "2.0/Title.qml");
    row("RavelinUI", "2.1", "ColorWell", "2.0/ColorWell.qml");
    row("RavelinUI", "2.0", "TextField", "2.0/TextField.qml");
    row("RavelinUI", "2.0", "ClassicCheckBox", "2.0/ClassicCheckBox.qml");
    row("RavelinUI", "2.0", "Theme", "2.0/Theme.qml");
    row("RavelinUI", "2.0", "CustomEditableComboBox", "");
    row("RavelinUI", "1.0", "NumericField", "1.0/NumericField.qml");
    row("RavelinUI", "1.0", "Title", "1.0/Title.qml");
    row("RavelinUI", "1.0", "Theme", "1.0/Theme.qml");
    row("RavelinUI", "1.0", "ClassicCheckBox", "");
    row("RavelinUI.Composite", "2.1", "LabelNumericField", "2.1/Composite/LabelNumericField.qml");
    row("RavelinUI.Composite", "2.1", "SliderNumericField", "2.1/Composite/SliderNumericField.qml");
    row("RavelinUI.Composite", "2.1", "FilePicker", "2.0/Composite/FilePicker.qml");
    row("RavelinUI.Composite", "2.1", "LabelComboBox", "2.0/Composite/LabelComboBox.qml");
    row("RavelinUI.Composite", "2.0", "LabelColorWell", "2.0/Composite/LabelColorWell.qml");
    row("RavelinUI.Composite", "1.0", "FilePicker", "1.0/Composite/FilePicker.qml");
}

void TestModuleImports::resolvesToGeneration()
{
    checkType();
}

void TestModuleImports::loadsEverything_data()
{
    addTypeColumns();

    // Every line of both qmldir files, as the library carries them.
    const QStringList qmldirs { QStringLiteral(":/qml-shared/RavelinUI/qmldir"),
                                QStringLiteral(":/qml-shared/RavelinUI/Composite/qmldir") };
    for (const QString &path : qmldirs) {
        QFile qmldir(path);
        QVERIFY2(qmldir.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
        QString module;
        for (const QString &line : QString::fromUtf8(qmldir.readAll()).split('\n', Qt::SkipEmptyParts)) {
            QStringList words = line.split(' ', Qt::SkipEmptyParts);
            if (words.value(0) == QLatin1String("module")) {
                module = words.value(1);
                continue;
            }
            const bool singleton = words.value(0) == QLatin1String("singleton");
            if (singleton)
                words.removeFirst();
            QCOMPARE(words.size(), 3);
            const QString file = QString(words.at(2)).remove(QRegularExpression(QStringLiteral("^\\.\\./")));
            QTest::addRow("%s %s %s", qPrintable(module), qPrintable(words.at(1)), qPrintable(words.at(0)))
                    << module << words.at(1) << words.at(0) << singleton << file;
        }
    }
    for (const char *version : { "1.0", "2.0", "2.1" })
        QTest::addRow("RavelinUI %s Ui", version) << "RavelinUI" << version << "Ui" << true << "native";
}

void TestModuleImports::loadsEverything()
{
    checkType();
}

// Makes the row's type and checks the file it comes from; one that the import offers must load
// without a single warning.
void TestModuleImports::checkType()
{
    QFETCH(QString, module);
    QFETCH(QString, version);
    QFETCH(QString, type);
    QFETCH(bool, singleton);
    QFETCH(QString, file);

    QmlWidget widget(nullptr);
    if (file.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not a type")));
    WarningCatcher catcher;
    std::unique_ptr<QObject> holder;
    QCOMPARE(resolve(widget.engine(), module, version, type, singleton, holder), file);
    if (file.isEmpty())
        return;
    QVERIFY(holder->property("probe").value<QObject *>());
    QCoreApplication::processEvents();
    QCOMPARE(catcher.warnings(), QStringList());
}

QTEST_MAIN(TestModuleImports)
#include "tst_moduleimports.moc"
