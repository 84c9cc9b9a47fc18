/*
 * Tests the dispatcher through its real handler list. Recorder handlers copy each event they
 * receive into a shared vector, which init clears before every slot. add_handler only appends and
 * the list is never emptied, so each slot's counts assume that no handler from another slot is
 * registered.
 */
#include "toolbox/error/dispatcher.h"
#include "toolbox/error/exception.h"

#include <QtTest>

#include <functional>
#include <vector>

using namespace toolbox::error;
using Event = toolbox::error::event; // QObject::event hides the plain name inside the test class

// Lets std::function<void()> serve as a QTest data column.
Q_DECLARE_METATYPE(std::function<void()>)

namespace {

// One delivery: which recorder received it and a copy of the event.
struct Seen
{
    char handler;
    Event e;
};

std::vector<Seen> seen;

handler recorder(char name)
{
    // Only the name is captured; every recorder appends to the same global vector.
    return [name](const Event &e) { seen.push_back({ name, e }); };
}

// The recorder names in the order events reached them; three handlers over two events give
// "ABCABC".
QString order()
{
    QString names;
    for (const Seen &s : seen)
        names += QChar(s.handler);
    return names;
}

} // namespace

class TestErrorDispatcher : public QObject
{
    Q_OBJECT
private slots:
    void init() { seen.clear(); }

    void handlersRunInRegistrationOrder()
    {
        add_handler(recorder('A'));
        add_handler(recorder('B'));
        add_handler(recorder('C'));
        notify("first", "", TOOLBOX_ERROR_HERE, fatal);
        notify("second", "", TOOLBOX_ERROR_HERE, fatal);
        QCOMPARE(order(), QString("ABCABC"));
        // seen[2] is handler C's copy of the first event, and seen[3] is A's copy of the second.
        QCOMPARE(seen[2].e.message, std::string("first"));
        QCOMPARE(seen[3].e.message, std::string("second"));
    }

    void overloadsBuildTheEvent_data()
    {
        QTest::addColumn<std::function<void()>>("raise");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QByteArray>("details");
        // A fixed location is copied into each lambda, so the event must carry the location the
        // caller passed, not where notify runs.
        const location here { pthread_self(), "void raise()" };
        QTest::newRow("c strings") << std::function<void()>([=] { notify("msg", "det", here, shownWarning); })
                                   << int(shownWarning) << QByteArray("msg") << QByteArray("det");
        QTest::newRow("null c strings are empty")
                << std::function<void()>([=] { notify(nullptr, nullptr, here, fatal); }) << int(fatal)
                << QByteArray() << QByteArray();
        // An explicit length keeps the embedded NUL; the C-string overload would stop at it.
        QTest::newRow("std strings keep NUL") << std::function<void()>(
                [=] { notify(std::string("a\0b", 3), std::string(), here, show | fatal); })
                                              << int(show | fatal) << QByteArray("a\0b", 3) << QByteArray();
        QTest::newRow("exception is show and fatal")
                << std::function<void()>([=] { notify(std::runtime_error("boom"), here); })
                << int(show | fatal) << QByteArray("boom") << QByteArray("boom");
        // A toolbox exception thrown with show still arrives as show and fatal, because its flag
        // byte plays no part.
        QTest::newRow("toolbox exception")
                << std::function<void()>([=] { notify(exception("bad model", show), here); })
                << int(show | fatal) << QByteArray("bad model") << QByteArray("bad model");
    }
    void overloadsBuildTheEvent()
    {
        QFETCH(std::function<void()>, raise);
        QFETCH(int, flags);
        QFETCH(QByteArray, message);
        QFETCH(QByteArray, details);
        // A handler can't be removed, so a static flag registers one recorder for all rows. init
        // empties seen before each row, which makes one delivery per row.
        static bool registered = false;
        if (!registered)
            add_handler(recorder('A'));
        registered = true;

        raise();
        QCOMPARE(seen.size(), size_t(1));
        const Event &e = seen[0].e;
        QCOMPARE(int(e.flags), flags);
        QCOMPARE(QByteArray::fromStdString(e.message), message);
        QCOMPARE(QByteArray::fromStdString(e.details), details);
        QCOMPARE(e.location.function, std::string("void raise()"));
        QVERIFY(pthread_equal(e.location.thread, pthread_self()));
    }

    // An event raised with no handler reaches no one and is not kept for handlers added later. The
    // location text comes from __PRETTY_FUNCTION__, so it contains this slot's name.
    void eventBeforeAnyHandlerIsLost()
    {
        notify("lost", "", TOOLBOX_ERROR_HERE, fatal);
        add_handler(recorder('A'));
        notify("heard", "", TOOLBOX_ERROR_HERE, fatal);
        QCOMPARE(seen.size(), size_t(1));
        QCOMPARE(seen[0].e.message, std::string("heard"));
        QVERIFY(QByteArray::fromStdString(seen[0].e.location.function)
                        .contains("eventBeforeAnyHandlerIsLost"));
    }

    // The middle handler throws only on "reject". A has already recorded, C never runs, and the
    // exception leaves notify. The next event reaches every handler again.
    void throwingHandlerStopsThatEventOnly()
    {
        add_handler(recorder('A'));
        add_handler([](const Event &e) {
            if (e.message == "reject")
                throw exception("rejected");
        });
        add_handler(recorder('C'));
        QVERIFY_EXCEPTION_THROWN(notify("reject", "", TOOLBOX_ERROR_HERE, fatal), exception);
        QCOMPARE(order(), QString("A"));
        notify("accept", "", TOOLBOX_ERROR_HERE, fatal);
        QCOMPARE(order(), QString("AAC"));
    }

    // Calling the empty std::function throws after A has run, so C is skipped.
    void emptyHandlerThrowsBadFunctionCall()
    {
        add_handler(recorder('A'));
        add_handler(handler());
        add_handler(recorder('C'));
        QVERIFY_EXCEPTION_THROWN(notify("x", "", TOOLBOX_ERROR_HERE, fatal), std::bad_function_call);
        QCOMPARE(order(), QString("A"));
    }
};

QTEST_GUILESS_MAIN(TestErrorDispatcher)
#include "tst_errordispatcher.moc"
