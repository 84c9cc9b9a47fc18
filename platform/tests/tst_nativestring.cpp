/*
 * Tests NativeString built from UTF-8 bytes with an explicit length. Each row checks the UTF-16
 * code units read through length and characterAtIndex, and the C string that UTF8String returns.
 * Well-formed input round-trips. Each malformed byte decodes to U+FFFD, which UTF8String encodes
 * as three bytes.
 */
#include "platform/nativestring.h"

#include <QtTest>

class TestNativeString : public QObject
{
    Q_OBJECT
private slots:
    void decodesUtf8_data()
    {
        QTest::addColumn<QByteArray>("utf8");
        QTest::addColumn<QVector<ushort>>("units");
        QTest::addColumn<QByteArray>("cString"); // what UTF8String gives, up to its terminating NUL
        QTest::newRow("empty") << QByteArray() << QVector<ushort>() << QByteArray();
        QTest::newRow("ascii") << QByteArray("ab") << QVector<ushort> { 'a', 'b' } << QByteArray("ab");
        // The length is given, so the NUL is kept as unit 0. The C string ends at it, which leaves
        // only "a".
        QTest::newRow("NUL is a character")
                << QByteArray("a\0b", 3) << QVector<ushort> { 'a', 0, 'b' } << QByteArray("a");
        QTest::newRow("two and three bytes")
                << QByteArray("\xC3\xA9\xE2\x82\xAC") << QVector<ushort> { 0xE9, 0x20AC }
                << QByteArray("\xC3\xA9\xE2\x82\xAC");
        // A character above U+FFFF takes two UTF-16 units, a high and a low surrogate.
        QTest::newRow("surrogate pair")
                << QByteArray("\xF0\x9F\x98\x80") << QVector<ushort> { 0xD83D, 0xDE00 }
                << QByteArray("\xF0\x9F\x98\x80");
        // A continuation byte with no lead byte becomes one replacement, and the decoding goes on
        // with 'z'.
        QTest::newRow("stray continuation")
                << QByteArray("\x80z") << QVector<ushort> { 0xFFFD, 'z' } << QByteArray("\xEF\xBF\xBDz");
        // A three-byte sequence cut after two bytes gives a replacement for each byte seen.
        QTest::newRow("cut-off sequence") << QByteArray("\xE2\x82") << QVector<ushort> { 0xFFFD, 0xFFFD }
                                          << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD");
        // An overlong two-byte form is refused, and each of its bytes is replaced.
        QTest::newRow("overlong") << QByteArray("\xC0\xAF") << QVector<ushort> { 0xFFFD, 0xFFFD }
                                  << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD");
        // An encoded surrogate is not valid UTF-8, so all three of its bytes are replaced.
        QTest::newRow("encoded surrogate")
                << QByteArray("\xED\xA0\x80") << QVector<ushort> { 0xFFFD, 0xFFFD, 0xFFFD }
                << QByteArray("\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    }
    void decodesUtf8()
    {
        QFETCH(QByteArray, utf8);
        QFETCH(QVector<ushort>, units);
        QFETCH(QByteArray, cString);
        // The size is passed explicitly, so embedded NUL bytes do not end the text.
        const platform::NativeString text(utf8.constData(), std::size_t(utf8.size()));
        QVector<ushort> got;
        for (std::size_t i = 0; i < text.length(); ++i)
            got << ushort(text.characterAtIndex(i));
        QCOMPARE(got, units);
        // QByteArray(const char *) stops at the first NUL, which matches what the cString column
        // holds.
        QCOMPARE(QByteArray(text.UTF8String()), cString);
    }
};

QTEST_GUILESS_MAIN(TestNativeString)
#include "tst_nativestring.moc"
