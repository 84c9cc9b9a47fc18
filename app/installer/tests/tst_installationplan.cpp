/*
 * Checks the plan file's format against bytes put together by hand, so a change in the writer's
 * encoding shows up as a byte difference and is not hidden by a round trip. The helpers follow
 * QDataStream's layout for a QVariantList of QVariantMaps: a count, then for each value a type
 * number, a null-flag byte and the payload. Further tests cover the plug-in build table, the
 * extensions folder, keys left out, refused layouts and every truncation.
 */
#include "installer/installationplan.h"
#include "installer/pluginbuilds.h"

#include <QBuffer>
#include <QDataStream>
#include <QtTest>

namespace {

// The plan file's encoding written out by hand: big-endian integers, UTF-16 texts.
QByteArray number(quint32 value)
{
    // Most significant byte first, QDataStream's default; 3 becomes 00 00 00 03.
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray text(const QString &value)
{
    // The prefix counts bytes, not characters, two for each UTF-16 unit: "target" gets 12, and 12
    // bytes follow.
    QByteArray bytes = number(quint32(value.size() * 2));
    for (const QChar c : value)
        bytes += char(c.unicode() >> 8), bytes += char(c.unicode() & 0xFF);
    return bytes;
}

QByteArray stringValue(const QString &value)
{
    // Type 10, QMetaType::QString, then a zero null flag and the text.
    return number(10) + '\0' + text(value);
}

QByteArray boolValue(quint8 value)
{
    // Type 1, QMetaType::Bool, then a zero null flag and a single flag byte.
    return number(1) + '\0' + char(value);
}

QByteArray entry(const QString &target, const QString &symlink, quint8 enabled)
{
    // A map value (type 8, QMetaType::QVariantMap) holding three pairs; keys are bare texts
    // without a type, and only values carry one. The pairs come in the order target, symlink,
    // enabled because the test compares the writer's output byte for byte.
    return number(8) + '\0' + number(3) + text("target") + stringValue(target) + text("symlink")
           + stringValue(symlink) + text("enabled") + boolValue(enabled);
}

const QString target = "/Applications/Velumo.app/Contents/Resources/Extensions/velumo-2021.aip";
const QString symlink = "/Applications/Adobe Illustrator 2021/Plug-ins.localized/velumo.aip";

} // namespace

Q_DECLARE_METATYPE(QVector<IllustratorInstallation>)

// The installation plan: the window's bytes, and the child's strict reading of them.
class TestInstallationPlan : public QObject
{
    Q_OBJECT
private slots:
    void pluginBuilds_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<QString>("key");
        const char *keys[]
                = { "cs6", "cc", "2014", "2015", "2015.3", "2017", "2018", "2019", "2020", "2021" };
        // Majors 16 to 25 map in order onto the ten keys, so keys[major - 16] is the one expected;
        // 25 gives "2021". The rows for 15, 26 and 0 expect a null text.
        for (int major = 16; major <= 25; ++major)
            QTest::newRow(qPrintable(QString::number(major))) << major << QString(keys[major - 16]);
        QTest::newRow("15") << 15 << QString();
        QTest::newRow("26") << 26 << QString();
        QTest::newRow("0") << 0 << QString();
    }
    void pluginBuilds()
    {
        QFETCH(int, major);
        QFETCH(QString, key);
        QCOMPARE(pluginSuffixForVersion(major), key);
        // Checked on its own because QString equality treats null and empty alike; only isNull can
        // tell "no build" apart from an empty suffix.
        QCOMPARE(pluginSuffixForVersion(major).isNull(), key.isNull());
        QCOMPARE(pluginBuildPath("/x/Extensions", major),
                 key.isNull() ? QString() : "/x/Extensions/velumo-" + key + ".aip");
    }

    void extensionsFolderBesideTheExecutable()
    {
        // cleanPath resolves the ".."; "x/bin/../Resources/Extensions" becomes
        // "x/Resources/Extensions".
        const QString expected
                = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../Resources/Extensions");
        QCOMPARE(extensionsFolder(), expected);
        QVERIFY(!extensionsFolder().contains(".."));
        QVERIFY(!extensionsFolder().endsWith('/'));
    }

    void bytesOfAPlan_data()
    {
        QTest::addColumn<QVector<IllustratorInstallation>>("installations");
        QTest::addColumn<QByteArray>("bytes");
        IllustratorInstallation ticked;
        ticked.name = "Adobe Illustrator";
        ticked.majorVersion = 25;
        ticked.appPath = "/Applications/x.app";
        ticked.pluginPath = symlink;
        ticked.installed = true;
        ticked.applicationFolder = "/Applications";
        IllustratorInstallation unticked = ticked;
        unticked.installed = false;
        // An empty plan is only its count: four zero bytes.
        QTest::newRow("empty") << QVector<IllustratorInstallation>() << QByteArray(4, '\0');
        QTest::newRow("ticked") << QVector<IllustratorInstallation> { ticked }
                                << number(1) + entry(target, symlink, 1);
        QTest::newRow("unticked") << QVector<IllustratorInstallation> { unticked }
                                  << number(1) + entry(target, symlink, 0);
    }
    void bytesOfAPlan()
    {
        QFETCH(QVector<IllustratorInstallation>, installations);
        QFETCH(QByteArray, bytes);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        const QVariantList plan = makeInstallationPlan(
                installations, "/Applications/Velumo.app/Contents/Resources/Extensions");
        QVERIFY(writeInstallationPlan(buffer, plan));
        QCOMPARE(buffer.data().toHex(' '), bytes.toHex(' '));
        if (!installations.isEmpty())
            QCOMPARE(buffer.data().size(), 4 + 85 + 2 * target.size() + 2 * symlink.size());

        const std::optional<QVariantList> read = readInstallationPlan(buffer.data());
        QVERIFY(read);
        QCOMPARE(*read, plan);
    }

    // An entry with a key left out is read without it: the child reads the key as an empty text or
    // false and deals with that entry alone.
    void keysLeftOut_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QVariantMap>("read");
        const QByteArray link = text("symlink") + stringValue(symlink);
        const QByteArray build = text("target") + stringValue(target);
        const QByteArray flag = text("enabled") + boolValue(1);
        QTest::newRow("no flag") << number(2) + build + link
                                 << QVariantMap { { "target", target }, { "symlink", symlink } };
        QTest::newRow("no target") << number(2) + link + flag
                                   << QVariantMap { { "symlink", symlink }, { "enabled", true } };
        QTest::newRow("no link") << number(2) + build + flag
                                 << QVariantMap { { "target", target }, { "enabled", true } };
        QTest::newRow("no keys") << number(0) << QVariantMap();
    }
    void keysLeftOut()
    {
        QFETCH(QByteArray, keys);
        QFETCH(QVariantMap, read);
        // A map header followed by only the pairs given, with a count that matches them.
        const QByteArray second = number(8) + '\0' + keys;
        const std::optional<QVariantList> plan
                = readInstallationPlan(number(2) + entry(target, symlink, 0) + second);
        QVERIFY(plan);
        QCOMPARE(plan->value(1).toMap(), read);
        // The complete first entry keeps its three keys whatever its neighbour lacks.
        QCOMPARE(plan->value(0).toMap().size(), 3);
    }

    // Anything but the layout is refused as a whole, so no other type is made from the file.
    void refusedPlans_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray keys = text("target") + stringValue(target) + text("symlink") + stringValue(symlink);
        // A one-entry plan up to the map's pair count; each row supplies the pairs.
        const QByteArray header = number(1) + number(8) + '\0';
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("a byte after the plan") << number(1) + entry(target, symlink, 1) + '\0';
        QTest::newRow("fewer entries than counted") << number(2) + entry(target, symlink, 1);
        QTest::newRow("entry not a map") << number(1) + stringValue(target);
        QTest::newRow("entry flagged null")
                << number(1) + number(8) + '\1' + number(3) + keys + text("enabled") + boolValue(1);
        QTest::newRow("four keys") << header + number(4) + keys + text("enabled") + boolValue(1)
                                              + text("extra") + boolValue(1);
        QTest::newRow("unknown key") << header + number(3) + keys + text("enabledx") + boolValue(1);
        QTest::newRow("unknown last key without a value") << header + number(3) + keys + text("enabledx");
        QTest::newRow("repeated key") << header + number(3) + keys + text("symlink") + stringValue(symlink);
        QTest::newRow("flag as text") << header + number(3) + keys + text("enabled") + stringValue("true");
        QTest::newRow("link as flag") << header + number(3) + text("symlink") + boolValue(1) + text("target")
                                                 + stringValue(target) + text("enabled") + boolValue(1);
        QTest::newRow("flag neither 0 nor 1") << header + number(3) + keys + text("enabled") + boolValue(2);
        QTest::newRow("value flagged null")
                << header + number(3) + keys + text("enabled") + number(1) + '\1' + '\1';
        // 0xFFFFFFFF is QDataStream's length for a null QString.
        QTest::newRow("null text") << header + number(3) + text("target") + number(10) + '\0'
                                              + number(0xFFFFFFFF) + text("symlink") + stringValue(symlink)
                                              + text("enabled") + boolValue(1);
        // A byte length of 3 cannot hold whole UTF-16 units.
        QTest::newRow("odd text length") << header + number(3) + text("target") + number(10) + '\0'
                                                    + number(3) + "abc" + text("symlink")
                                                    + stringValue(symlink) + text("enabled") + boolValue(1);
        // The length claims close to 2 GiB, but nothing follows it.
        QTest::newRow("text longer than the file")
                << header + number(3) + text("target") + number(10) + '\0' + number(0x7FFFFFFE);
        QTest::newRow("count beyond the file") << number(0xFFFFFFFF) + entry(target, symlink, 1);

        QBuffer other;
        other.open(QIODevice::WriteOnly);
        QDataStream stream(&other);
        // Valid QDataStream bytes, but of a list holding a QStringList, which is not a map.
        stream << QVariantList { QStringList { target, symlink } };
        QTest::newRow("another type") << other.data();

        // Half the limit in characters is the whole limit in UTF-16 bytes, so together with the
        // rest of the entry the file goes past maximumPlanFileSize.
        const QString huge(int(maximumPlanFileSize / 2), 'a');
        QTest::newRow("too large") << number(1) + entry(huge, symlink, 1);
    }
    void refusedPlans()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!readInstallationPlan(bytes));
    }

    void everyTruncationRefused()
    {
        // Every prefix of a valid plan, from empty to one byte short, must be refused; the failure
        // message names the size.
        const QByteArray bytes = number(1) + entry(target, symlink, 1);
        for (int size = 0; size < bytes.size(); ++size)
            QVERIFY2(!readInstallationPlan(bytes.left(size)), qPrintable(QString::number(size)));
    }
};

QTEST_GUILESS_MAIN(TestInstallationPlan)
#include "tst_installationplan.moc"
