/*
 * Tests QmlWidget's own engine set-up. This covers registering Ui on the first construction,
 * pinning the Quick Controls style, finding the widget that owns an engine, exposing the presenter
 * as a context property, and loading a source file. Every test builds its own widget and reads
 * back what it set up: static flags, context properties, or objects created by small QML snippets.
 */
#include "support/qmlsnippet.h"
#include "vistrel/qmlwidget.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QtTest>

#include <memory>

// The library's resources and the host widget's engine set-up: its registration of Ui, the pinned
// style, fromEngine and the context properties.
class TestQmlWidget : public QObject
{
    Q_OBJECT
private slots:
    void firstWidgetRegistersUiOnce();
    void fromEngine_data();
    void fromEngine();
    void presenterBecomesContextProperty_data();
    void presenterBecomesContextProperty();
    void loadsSourceAndSizesRootToView();
    void uiPerRegistrationBelongsToWidget();
};

void TestQmlWidget::firstWidgetRegistersUiOnce()
{
    // The RavelinUI qmldir resource must exist both before and after dummyVistrel() is called, and
    // that call must return 1.
    QVERIFY(QFile::exists(":/qml-shared/RavelinUI/qmldir"));
    QCOMPARE(dummyVistrel(), 1);
    QVERIFY(QFile::exists(":/qml-shared/RavelinUI/qmldir"));

    // The environment asks for Material, but after the first widget the style name is Default.
    qputenv("QT_QUICK_CONTROLS_STYLE", "Material");
    // The static m_bFirstRun flag is cleared by the first construction and stays cleared after
    // later ones. The second widget's engine can still import Ui.
    QVERIFY(QmlWidget::m_bFirstRun);
    QmlWidget first(nullptr);
    QVERIFY(!QmlWidget::m_bFirstRun);
    QCOMPARE(QQuickStyle::name(), QStringLiteral("Default"));
    QmlWidget second(nullptr);
    QVERIFY(!QmlWidget::m_bFirstRun);

    std::unique_ptr<QObject> holder(QmlSnippet::create(
            second.engine(), "import QtQml 2.2\nimport RavelinUI 2.0\nQtObject { property var ui: Ui }"));
    QVERIFY(holder);
    QVERIFY(holder->property("ui").value<QObject *>());
}

void TestQmlWidget::fromEngine_data()
{
    QTest::addColumn<QString>("engine");
    QTest::newRow("a widget's engine") << "widget";
    QTest::newRow("a plain engine") << "plain";
    QTest::newRow("an engine whose widget property is text") << "text";
}

void TestQmlWidget::fromEngine()
{
    QFETCH(QString, engine);
    QmlWidget widget(nullptr);
    QQmlEngine plain;
    // fromEngine finds the owning widget only for that widget's engine. It returns nullptr for a
    // bare engine, for an engine whose "widget" property is a string, and for a null engine.
    if (engine == "widget") {
        QCOMPARE(QmlWidget::fromEngine(widget.engine()), &widget);
        return;
    }
    if (engine == "text")
        plain.setProperty("widget", QStringLiteral("not a widget"));
    QCOMPARE(QmlWidget::fromEngine(&plain), nullptr);
    QCOMPARE(QmlWidget::fromEngine(nullptr), nullptr);
}

void TestQmlWidget::presenterBecomesContextProperty_data()
{
    QTest::addColumn<bool>("withPresenter");
    QTest::newRow("presenter") << true;
    QTest::newRow("no presenter") << false;
}

void TestQmlWidget::presenterBecomesContextProperty()
{
    QFETCH(bool, withPresenter);
    QObject presenter;
    QObject app;
    // A non-null presenter becomes the "presenter" context property. A null one leaves that
    // property unset, which reads back as an invalid QVariant.
    QmlWidget widget(withPresenter ? &presenter : nullptr);
    widget.setContextProperty("app", &app);

    const QVariant seen = widget.rootContext()->contextProperty("presenter");
    QCOMPARE(seen.isValid(), withPresenter);
    if (withPresenter)
        QCOMPARE(seen.value<QObject *>(), &presenter);
    QCOMPARE(widget.rootContext()->contextProperty("app").value<QObject *>(), &app);
}

void TestQmlWidget::loadsSourceAndSizesRootToView()
{
    QTemporaryDir folder;
    QFile file(folder.filePath("root.qml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
            "import QtQuick 2.9\nimport RavelinUI 2.1\nItem { property color shown: Theme.gLabelColor }\n");
    file.close();

    // The constructor that takes a URL loads the file before it returns, so the status is already
    // Ready. The root item reads the RavelinUI Theme and is sized to the view.
    QmlWidget widget(QUrl::fromLocalFile(file.fileName()), nullptr);
    QCOMPARE(widget.status(), QQuickWidget::Ready);
    QCOMPARE(widget.rootObject()->property("shown").value<QColor>(), QColor("#8c8e8d"));
    QCOMPARE(widget.resizeMode(), QQuickWidget::SizeRootObjectToView);
}

void TestQmlWidget::uiPerRegistrationBelongsToWidget()
{
    QmlWidget widget(nullptr);
    // Version 1.0 and version 2.0 of the import yield distinct Ui objects, while 2.1 shares 2.0's
    // object. Both objects are children of the widget.
    std::unique_ptr<QObject> holder(QmlSnippet::create(widget.engine(), "import QtQml 2.2\n"
                                                                        "import RavelinUI 1.0 as V10\n"
                                                                        "import RavelinUI 2.0 as V20\n"
                                                                        "import RavelinUI 2.1 as V21\n"
                                                                        "QtObject {\n"
                                                                        "    property var v10: V10.Ui\n"
                                                                        "    property var v20: V20.Ui\n"
                                                                        "    property var v21: V21.Ui\n"
                                                                        "}"));
    QVERIFY(holder);
    auto *v10 = holder->property("v10").value<QObject *>();
    auto *v20 = holder->property("v20").value<QObject *>();
    QVERIFY(v10 && v20);
    QVERIFY(v10 != v20);
    QCOMPARE(holder->property("v21").value<QObject *>(), v20);
    QCOMPARE(v10->parent(), &widget);
    QCOMPARE(v20->parent(), &widget);
}

QTEST_MAIN(TestQmlWidget)
#include "tst_qmlwidget.moc"
