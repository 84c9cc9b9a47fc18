/*
 * Table-driven Qt tests: each _data slot builds rows that its matching slot fetches by column
 * name, covering empty, NUL, non-ASCII and surrogate-pair text. They also pin down the Qt
 * QString-plus-C-string behaviour that the header relies on.
 */
#include "toolbox/system/stringconversions.h"

#include <QtTest>

namespace {

QString withNul()
{
    // The explicit length of 3 keeps the embedded NUL, which a constructor reading a C string
    // would stop at.
    return QString::fromUtf16(u"a\0b", 3);
}

// One ASCII letter plus an emoji that takes two UTF-16 units, hence the length of 3 and the four
// UTF-8 bytes in the expected rows.
const QString smiley = QString::fromUtf16(u"x\U0001F600", 3);

} // namespace

class TestStringConversions : public QObject
{
    Q_OBJECT
private slots:
    void toUtf8StdStringKeepsEveryByte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("utf8");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("ascii") << "abc" << QByteArray("abc");
        QTest::newRow("NUL inside") << withNul() << QByteArray("a\0b", 3);
        QTest::newRow("non-ASCII") << QString::fromUtf8("Größe")
                                   << QByteArray("Gr\xC3\xB6\xC3\x9F"
                                                 "e");
        QTest::newRow("surrogate pair") << smiley << QByteArray("x\xF0\x9F\x98\x80");
    }
    void toUtf8StdStringKeepsEveryByte()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, utf8);
        QCOMPARE(QByteArray::fromStdString(toUtf8StdString(text)), utf8);
    }

    void appendsUtf8CString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("cString"); // null: a null pointer
        QTest::addColumn<QString>("joined");
        QTest::newRow("null pointer adds nothing") << "Velumo" << QByteArray() << "Velumo";
        QTest::newRow("empty C string") << "Velumo" << QByteArray("") << "Velumo";
        QTest::newRow("UTF-8 C string")
                << "Velumo " << QByteArray("1.5 \xE2\x82\xAC") << QString::fromUtf8("Velumo 1.5 €");
        QTest::newRow("empty text") << QString() << QByteArray("x") << "x";
    }
    void appendsUtf8CString()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, cString);
        QFETCH(QString, joined);
        // A null QByteArray stands for a null pointer, so the same row layout tests operator+ with
        // nullptr as well as with an empty C string.
        QCOMPARE(text + (cString.isNull() ? static_cast<const char *>(nullptr) : cString.constData()),
                 joined);
    }

    void nativeStringRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("back"); // what fromNSString(toNSString(text)) gives
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("non-ASCII") << QString::fromUtf8("Größe €") << QString::fromUtf8("Größe €");
        QTest::newRow("surrogate pair") << smiley << smiley;
        // The native string keeps all three units, but the way back decodes a C string and stops
        // at the NUL, leaving "a".
        QTest::newRow("stops at NUL") << withNul() << "a";
    }
    void nativeStringRoundTrip()
    {
        QFETCH(QString, text);
        QFETCH(QString, back);
        const platform::NativeString native = toNSString(text);
        // Compares UTF-16 units, not code points: for the smiley the expected length is 3, so the
        // surrogate pair must survive whole.
        QCOMPARE(native.length(), std::size_t(text.size()));
        for (int i = 0; i < text.size(); ++i)
            QCOMPARE(native.characterAtIndex(std::size_t(i)), char16_t(text.at(i).unicode()));
        QCOMPARE(fromNSString(&native), back);
    }

    void nullNativeStringIsEmpty() { QVERIFY(fromNSString(nullptr).isEmpty()); }
};

// Runs under a core application without a GUI, since none of these cases needs a display.
QTEST_GUILESS_MAIN(TestStringConversions)
#include "tst_stringconversions.moc"
