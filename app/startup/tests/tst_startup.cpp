// The start-up's pieces: the application object, the boundary that keeps exceptions out of Qt's
// event delivery, the banner, and the report of an exception that ends the program. Each case runs
// in its own process: there is one Qt application, one logger and one handler list per process.

#include "errors/exceptionboundary.h"
#include "exceptions/applicationexceptions.h"
#include "startup/application.h"
#include "startup/globalinitializer.h"
#include "startup/qmltypes.h"
#include "startup/startupbanner.h"
#include "startup/uncaughtexception.h"
#include "toolbox/error/dispatcher.h"
#include "toolbox/error/exception.h"
#include "toolbox/log/logger.h"
#include "toolbox/system/systeminfo.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtTest>

#include <functional>

using Thrower = std::function<void()>;
// Lets the thrower functions travel as a QTest data column.
Q_DECLARE_METATYPE(Thrower)

namespace {

// An object whose handling of any posted event throws.
class ThrowingReceiver : public QObject
{
public:
    bool event(QEvent *event) override
    {
        // Only the user event posted by the test throws. Every other event goes to QObject as
        // usual.
        if (event->type() == QEvent::User)
            throw FileException("/tmp/label.ai", "Can't read");
        return QObject::event(event);
    }
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void uncaughtExceptions_data()
    {
        QTest::addColumn<Thrower>("thrower");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("details");

        // Each row pairs a thrown type with the flags, message and details reportUncaughtException
        // should raise for it.
        QTest::newRow("toolbox") << Thrower(
                [] { throw toolbox::error::exception("model unreadable", toolbox::error::show); })
                                 << int(toolbox::error::fatal) << "model unreadable"
                                 << "model unreadable";
        QTest::newRow("application") << Thrower([] { throw LogicException("Größe fehlt"); })
                                     << int(toolbox::error::fatal) << "Größe fehlt"
                                     << "Größe fehlt";
        QTest::newRow("standard") << Thrower([] {
            throw std::runtime_error("connect_server:Can't connect to socket");
        }) << int(toolbox::error::fatal | toolbox::error::show)
                                  << "connect_server:Can't connect to socket"
                                  << "connect_server:Can't connect to socket";
        // A value that is no exception at all falls to the catch-all branch and gets the fixed
        // texts.
        QTest::newRow("anything else")
                << Thrower([] { throw 42; }) << int(toolbox::error::fatal | toolbox::error::show)
                << "Unknown fatal error"
                << "An uncaught exception";
    }
    void uncaughtExceptions()
    {
        QFETCH(Thrower, thrower);
        QFETCH(int, flags);
        QFETCH(QString, message);
        QFETCH(QString, details);
        static QList<toolbox::error::event> events;
        static bool registered = false;
        // The data rows share one process and its handler list, so the recording handler is added
        // only once. A second one would record each event twice.
        if (!registered)
            toolbox::error::add_handler([](const toolbox::error::event &event) { events.append(event); });
        registered = true;
        events.clear();

        int code = 0;
        try {
            thrower();
        } catch (...) {
            // The report runs inside the catch block because it rethrows the exception currently
            // being handled.
            code = reportUncaughtException(TOOLBOX_ERROR_HERE);
        }

        QCOMPARE(code, -1);
        QCOMPARE(events.size(), 1);
        QCOMPARE(int(events.first().flags), flags);
        QCOMPARE(QString::fromStdString(events.first().message), message);
        QCOMPARE(QString::fromStdString(events.first().details), details);
        // The event's location comes from the catch site, so it must name the test's own thread.
        QVERIFY(pthread_equal(events.first().location.thread, pthread_self()));
    }

    void banner()
    {
        Logger::instance().init("Velumo", "application.txt");
        logStartupBanner("1.5.1");
        QFile log(QString::fromStdString(Logger::instance().folder()) + "/application.txt");
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The first nine characters of the line are skipped. The rest must be exactly the level
        // and the banner text.
        QCOMPARE(QString::fromUtf8(log.readAll()).mid(9), "INFORMATION: Velumo 1.5.1, running on "
                                                                  + SystemInfo::osName() + " "
                                                                  + SystemInfo::osVersionString() + "\n");
    }

    // The controller is a QML type of its own, and the parts it hands out are known pointer types.
    void qmlTypes()
    {
        int argc = 1;
        char program[] = "Velumo";
        char *argv[] = { program, nullptr };
        // The test main is appless, so this case makes the one Qt application that QML needs.
        QApplication application(argc, argv);
        registerQmlTypes();
        // The second call must do nothing, which shows the guard.
        registerQmlTypes();
        for (const char *type :
             { "AboutPresenter *", "Settings *", "UpdateCheckerPresenter *", "PluginsInstaller *" })
            QVERIFY2(QMetaType::type(type) != QMetaType::UnknownType, type);

        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Setting alignment to 7 and reading back 2 shows the value passes through the
        // controller's own property handling.
        component.setData("import Velumo 1.0\nApp { alignment: 7 }", QUrl());
        std::unique_ptr<QObject> made(component.create());
        QVERIFY2(made, qPrintable(component.errorString()));
        QCOMPARE(made->metaObject()->className(), "AppController");
        QCOMPARE(made->property("alignment").toInt(), 2);
    }

    // An exception out of an event handler ends the loop with -1 and reaches the program's entry.
    void exceptionInAnEventEndsTheLoop()
    {
        char program[] = "Velumo";
        char *argv[] = { program, nullptr };
        int argc = 1;
        // Only the start-up object's constructor runs here. init() is not called, so no log or
        // window is set up.
        auto application
                = std::make_shared<Application>(std::make_shared<GlobalInitializer>(argc, argv), argc, argv);
        // The expected version assumes the build's version macros give 1.5.1.
        QCOMPARE(QCoreApplication::applicationVersion(), QString("1.5.1"));
        QCOMPARE(QCoreApplication::organizationName(), QString("Quillmoor"));
        QCOMPARE(QCoreApplication::applicationName(), QString("Velumo"));

        ThrowingReceiver receiver;
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        // If the exception fails to end the loop, exit code 1000 after ten seconds makes the
        // comparison fail instead of hanging.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(1000); });
        QCOMPARE(application->exec(), -1);

        try {
            // The kept exception is rethrown with its own type, so the FileException handler must
            // catch it.
            ExceptionBoundary::rethrowCaptured();
            QFAIL("nothing was kept");
        } catch (const FileException &e) {
            QCOMPARE(e.message(), QString("Can't read\nFile: /tmp/label.ai"));
        }
        // A second call must not throw, or the case fails.
        ExceptionBoundary::rethrowCaptured();
    }
};

QTEST_APPLESS_MAIN(TestStartup)
#include "tst_startup.moc"
