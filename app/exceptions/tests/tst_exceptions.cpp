/*
 * Throws each exception kind through a stored callable and checks its message and its UTF-8 what()
 * text, the file name that FileException keeps, and catching by base class.
 */
#include "exceptions/applicationexceptions.h"

#include <QtTest>

#include <functional>

using Thrower = std::function<void()>;
// Registers the callable type so it can serve as a test data column.
Q_DECLARE_METATYPE(Thrower)

class TestExceptions : public QObject
{
    Q_OBJECT

private slots:
    void messages_data()
    {
        QTest::addColumn<Thrower>("thrower");
        QTest::addColumn<QString>("message");

        QTest::newRow("plain") << Thrower([] { throw SavingException("Can't save"); }) << "Can't save";
        QTest::newRow("file") << Thrower([] { throw FileException("/tmp/a b.ai", "Can't open"); })
                              << "Can't open\nFile: /tmp/a b.ai";
        // An empty file name still leaves the "File: " label in the message.
        QTest::newRow("file without a name")
                << Thrower([] { throw FileException("", "Can't open"); }) << "Can't open\nFile: ";
        // Markers in the arguments survive: the message keeps %2 and the file name keeps %1%2.
        QTest::newRow("file name with a place marker")
                << Thrower([] { throw FileException("/tmp/%1%2.ai", "Can't open %2"); })
                << "Can't open %2\nFile: /tmp/%1%2.ai";
        QTest::newRow("factory") << Thrower([] { throw FactoryException("Mesh"); })
                                 << "Can't create object of type Mesh";
        QTest::newRow("object loading")
                << Thrower([] { throw ObjectLoadingException("layer", "bad %1 data"); })
                << "Error loading object 'layer':\nbad %1 data";
        QTest::newRow("invalid parameter")
                << Thrower([] { throw InvalidParameterException("setCone", "diameter", "negative"); })
                << "Invalid parameter 'diameter' passed to method 'setCone':\nnegative";
        // Every argument is a marker, yet none is replaced a second time.
        QTest::newRow("invalid parameter with markers")
                << Thrower([] { throw InvalidParameterException("%3", "%2", "%1"); })
                << "Invalid parameter '%2' passed to method '%3':\n%1";
        QTest::newRow("out of memory")
                << Thrower([] { throw OutOfMemoryException("No memory"); }) << "No memory";
        // The largest 64-bit count, which is printed in full.
        QTest::newRow("out of memory with a count")
                << Thrower([] { throw OutOfMemoryException("No memory", 18446744073709551615ull); })
                << "No memory\nAttempted to allocate 18446744073709551615 bytes";
        // Non-ASCII text checks that what() holds UTF-8.
        QTest::newRow("not ASCII") << Thrower([] { throw LogicException("Größe – 直径"); }) << "Größe – 直径";
    }
    void messages()
    {
        QFETCH(Thrower, thrower);
        QFETCH(QString, message);
        try {
            thrower();
            // Reached only if the thrower returns without throwing.
            QFAIL("nothing thrown");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), message);
            // what() must hold the same text, as UTF-8 bytes.
            QCOMPARE(QByteArray(e.what()), message.toUtf8());
        }
    }

    void fileKeepsItsName()
    {
        const FileException e("/tmp/x.ai", "Can't open");
        QCOMPARE(e.file(), QString("/tmp/x.ai"));
    }

    void objectLoadingIsALoadingFailure()
    {
        try {
            throw ObjectLoadingException("layer", "details");
        } catch (const LoadingException &e) {
            QCOMPARE(e.message(), QString("Error loading object 'layer':\ndetails"));
            return;
        }
    }

    void caughtAsRuntimeError()
    {
        try {
            throw CastException("wrong type");
        } catch (const std::runtime_error &e) {
            QCOMPARE(QByteArray(e.what()), QByteArray("wrong type"));
        }
    }
};

QTEST_APPLESS_MAIN(TestExceptions)
#include "tst_exceptions.moc"
