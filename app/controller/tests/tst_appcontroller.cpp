// The controller's side of a label run against the plug-in's real request handling, its lazily made
// parts and companions.

#include "controller/appcontroller.h"
#include "controller/updatecheckerbridge.h"
#include "fakeplugin.h"
#include "pipetestsupport.h"
#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"

#include <QtTest>

#include <cmath>
#include <unistd.h>

namespace {

// These are the prefixes the controller puts before a failure's own text, one for each exchange:
// information, parameters and commit. Tests append the exception text or the reply problem, for
// example informationError followed by the broken-pipe text.
const QString informationError
        = "Error requesting information from Illustrator. Something is very wrong here, "
          "please contact support for help.\n\n";
const QString parametersError = "Error sending cone parameters to Illustrator. Something is very wrong here, "
                                "please contact support for help.\n\n";
const QString commitError = "Error sending data to Illustrator. Something is very wrong here, please contact "
                            "support for help.\n\n";

QString tmpdir()
{
    // Empty when TMPDIR is unset.
    return QString::fromLocal8Bit(qgetenv("TMPDIR"));
}

// The logger's safe folder: the test makes the usual one unusable before the first line.
QString logFolder()
{
    // The path is TMPDIR, then the application name, a dash and the effective user id.
    return tmpdir() + QString("/Velumo-%1").arg(geteuid());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, so a later contains() check fails instead of
    // erroring.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string brokenPipe(const std::string &)
{
    // Used as `reply` to make every exchange throw. Tests then expect this text after the
    // controller's prefix.
    throw std::runtime_error("receive_MessageFromServer:Broken pipe");
}

} // namespace

// init gives each test a fresh fake plug-in (label 314.15 wide, 50 high) and a controller over it.
// cleanup drops both.
class TestAppController : public QObject
{
    Q_OBJECT

    std::shared_ptr<FakePlugin> plugin;
    // cleanup resets this before `plugin`, so the controller is gone while the fixture still holds
    // the fake it shares.
    std::unique_ptr<AppController> controller;

private slots:
    void initTestCase()
    {
        // The About presenter and the update checker bridge read this identity back in later
        // tests.
        QCoreApplication::setApplicationVersion("1.5.1");
        QCoreApplication::setOrganizationName("Quillmoor");
        QCoreApplication::setApplicationName("Velumo");
        // This plain file takes the path the logger would use as its folder, before the logger
        // starts. The log therefore lands in logFolder(), which later tests read and compare.
        QFile blocker(tmpdir() + "/Velumo");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        Logger::instance().init("Velumo", "application.txt");
        logstream(Logger::instance(), LogLevel::Information, LogSink::File) << "test run";
    }
    void cleanupTestCase() { AppController::releaseInstance(); }

    void init()
    {
        plugin = std::make_shared<FakePlugin>(314.15, 50);
        controller = std::make_unique<AppController>(plugin);
    }
    void cleanup()
    {
        controller.reset();
        plugin.reset();
    }

    // One information exchange fills the label size and the unit (2 gives "cm"). It proposes
    // bottom 100, top 120 and alignment 0, emits each change signal once, and sends exactly one
    // parameters request carrying the proposal.
    void informationProposesTheCone()
    {
        QSignalSpy info(controller.get(), &AppController::infoChanged);
        QSignalSpy top(controller.get(), &AppController::diameterTopChanged);
        QSignalSpy bottom(controller.get(), &AppController::diameterBottomChanged);
        QSignalSpy alignment(controller.get(), &AppController::alignmentChanged);
        QSignalSpy status(controller.get(), &AppController::statusChanged);

        controller->requestInformation();

        QCOMPARE(controller->labelWidth(), 314.15);
        QCOMPARE(controller->labelHeight(), 50.0);
        QCOMPARE(controller->unitName(), QString("cm"));
        QCOMPARE(controller->unitScale(), 1 / 28.3465);
        QVERIFY(qAbs(controller->diameterBottom() - 100) < 1e-9);
        QVERIFY(qAbs(controller->diameterTop() - 120) < 1e-9);
        QCOMPARE(controller->alignment(), 0);
        QCOMPARE(info.count(), 1);
        QCOMPARE(top.count(), 1);
        QCOMPARE(bottom.count(), 1);
        QCOMPARE(alignment.count(), 1);
        QCOMPARE(status.count(), 1);

        const auto params = plugin->paramsRequests();
        QCOMPARE(params.size(), std::size_t(1));
        QCOMPARE(params[0].diametertop(), controller->diameterTop());
        QCOMPARE(params[0].diameterbottom(), controller->diameterBottom());
        QCOMPARE(int(params[0].alignment()), 0);
        QCOMPARE(controller->flat(), false);
        // The circumference follows the top diameter: π × 120 ≈ 376.99.
        QVERIFY(qAbs(controller->circumference() - M_PI * 120) < 1e-6);
        QCOMPARE(controller->error(), QString());
    }

    // `start` is set first and not counted. `stored` is what the property reads afterwards.
    // `requests` is both the number of parameters requests and the number of change signals the
    // second set causes.
    void oneRequestPerRealChange_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("requests");

        QTest::newRow("same top diameter") << QByteArray("diameterTop") << 120.0 << 120.0 << 120.0 << 0;
        QTest::newRow("new top diameter") << QByteArray("diameterTop") << 120.0 << 130.0 << 130.0 << 1;
        QTest::newRow("same bottom diameter") << QByteArray("diameterBottom") << 90.0 << 90.0 << 90.0 << 0;
        QTest::newRow("new bottom diameter") << QByteArray("diameterBottom") << 90.0 << 95.0 << 95.0 << 1;
        // NaN never equals itself, so setting NaN over NaN still counts as a change and sends a
        // request.
        QTest::newRow("NaN always changes")
                << QByteArray("diameterBottom") << qQNaN() << qQNaN() << qQNaN() << 1;
        // Alignment is clamped to 0..2, so 7 stores 2 and -1 stores 0. Setting 5 over 2 clamps to
        // the stored 2, which is no change, so nothing is sent.
        QTest::newRow("alignment 7 from 0") << QByteArray("alignment") << 0.0 << 7.0 << 2.0 << 1;
        QTest::newRow("alignment -1 from 2") << QByteArray("alignment") << 2.0 << -1.0 << 0.0 << 1;
        QTest::newRow("alignment 5 from 2") << QByteArray("alignment") << 2.0 << 5.0 << 2.0 << 0;
        QTest::newRow("alignment 1 from 2") << QByteArray("alignment") << 2.0 << 1.0 << 1.0 << 1;
    }
    void oneRequestPerRealChange()
    {
        QFETCH(QByteArray, property);
        QFETCH(double, start);
        QFETCH(double, value);
        QFETCH(double, stored);
        QFETCH(int, requests);
        const bool isAlignment = property == "alignment";
        // Alignment is an int property and the diameters are doubles, so each gets a variant of
        // its own type.
        const auto asVariant = [&](double v) { return isAlignment ? QVariant(int(v)) : QVariant(v); };

        // Setting the start value may send its own request. Clearing the messages and spying only
        // afterwards leaves just the second set to be counted.
        QVERIFY(controller->setProperty(property, asVariant(start)));
        plugin->messages.clear();
        // The property's notify signal is looked up through the meta-object, so one test body can
        // spy any of the three properties.
        const QMetaProperty meta
                = controller->metaObject()->property(controller->metaObject()->indexOfProperty(property));
        QSignalSpy changed(controller.get(), meta.notifySignal());

        QVERIFY(controller->setProperty(property, asVariant(value)));

        const double now = controller->property(property).toDouble();
        // NaN is checked with isnan because NaN == NaN is false.
        QVERIFY2(std::isnan(stored) ? std::isnan(now) : now == stored, qPrintable(QString::number(now)));
        QCOMPARE(changed.count(), requests);
        const auto params = plugin->paramsRequests();
        QCOMPARE(int(params.size()), requests);
        if (requests == 1) {
            // The sent parameters mirror the controller's state after the change.
            QCOMPARE(int(params[0].alignment()), controller->alignment());
            QCOMPARE(params[0].diametertop(), controller->diameterTop());
        }
    }

    // The error stays through failed exchanges of any kind and goes only with a parameters reply
    // that carries none.
    void errorKeptUntilParamsReplyWithoutError()
    {
        controller->requestInformation();
        QSignalSpy status(controller.get(), &AppController::statusChanged);

        // With bottom 100 the radii are 200 and 50, which differ by 150 against a label height of
        // 50. That is a validation error, reported with one status signal.
        controller->setDiameterTop(400);
        QCOMPARE(controller->error(), QString("The difference between two cone radiuses is bigger than the "
                                              "label height. You can't make "
                                              "such label."));
        QCOMPARE(status.count(), 1);

        plugin->reply = brokenPipe;
        controller->requestInformation();
        // A failed information exchange replaces the error text but keeps the diameters, so top
        // stays 400.
        QCOMPARE(controller->error(), informationError + "receive_MessageFromServer:Broken pipe");
        QCOMPARE(controller->diameterTop(), 400.0);
        QCOMPARE(status.count(), 2);

        plugin->reply = [](const std::string &) { return std::string(); };
        controller->setDiameterBottom(110);
        // Each failed exchange emits statusChanged once; by the alignment change the count is 4.
        QCOMPARE(controller->error(), parametersError + "Empty response");

        plugin->reply = [](const std::string &) { return responseOfKind(tzpipe::Bottle_Response::kDone); };
        controller->setAlignment(1);
        QCOMPARE(controller->error(), parametersError + "Response is incorrect");
        QCOMPARE(status.count(), 4);

        plugin->reply = nullptr;
        // Only this parameters reply, from the real handler and without an error, clears the
        // error.
        controller->setDiameterTop(120);
        QCOMPARE(controller->error(), QString());
        QCOMPARE(status.count(), 5);
    }

    // Over a real socket, the plug-in's end goes away in the middle of the run: the screen gets the
    // error and the application keeps running.
    void pluginGoneMidRun()
    {
        const std::string name = uniquePipeName();
        FakePlugin answers(314.15, 50);
        int served = 0;
        // The first two messages (the information request and the parameters request it triggers)
        // are served normally. From the third on, the server's callback throws.
        RecordingCallback callback([&](const std::string &message) {
            if (++served > 2)
                throw std::runtime_error("the plug-in ended the run");
            return answers.request(message);
        });
        const auto server = serveInThread(name, &callback);
        AppController socketController(
                std::shared_ptr<tzpipe::IServerConnection>(tzpipe::CreateServerConnection(name)));
        socketController.requestInformation();
        QCOMPARE(socketController.error(), QString());
        QVERIFY(qAbs(socketController.diameterTop() - 120) < 1e-9);
        QSignalSpy status(&socketController, &AppController::statusChanged);

        // This is the third message, so the controller sees the plug-in's end fail here.
        socketController.setDiameterTop(130);

        QCOMPARE(status.count(), 1);
        QVERIFY2(socketController.error().startsWith(parametersError), qPrintable(socketController.error()));
        QCOMPARE(server->outcome(), std::string("the plug-in ended the run"));
        QVERIFY(!socketController.commit());
        QVERIFY(socketController.error().startsWith(commitError));
        QCOMPARE(status.count(), 2);
        bool turned = false;
        // Queuing a timer and waiting for it proves that the event loop still turns after the
        // failures.
        QTimer::singleShot(0, [&turned] { turned = true; });
        QTRY_VERIFY(turned);
        socketController.close();
    }

    void failedInformationSendsNothing()
    {
        plugin->reply = brokenPipe;
        controller->requestInformation();
        QCOMPARE(plugin->messages.size(), std::size_t(1));
        QCOMPARE(controller->diameterTop(), 1.0);
        QCOMPARE(controller->diameterBottom(), 1.0);
        QCOMPARE(controller->labelWidth(), 0.0);
        QCOMPARE(controller->unitName(), QString("??"));
    }

    void commit_data()
    {
        QTest::addColumn<int>("replyKind"); // -1 the plug-in itself, -2 empty, else a response case
        QTest::addColumn<bool>("committed");
        QTest::addColumn<QString>("error");

        // Only the real handler commits. A parameters reply to a commit is the wrong kind, and an
        // empty reply is rejected.
        QTest::newRow("plug-in accepts") << -1 << true << "";
        QTest::newRow("parameters reply")
                << int(tzpipe::Bottle_Response::kParams) << false << commitError + "Response is incorrect";
        QTest::newRow("empty reply") << -2 << false << commitError + "Empty response";
    }
    void commit()
    {
        QFETCH(int, replyKind);
        QFETCH(bool, committed);
        QFETCH(QString, error);
        if (replyKind == -2)
            plugin->reply = [](const std::string &) { return std::string(); };
        else if (replyKind >= 0)
            plugin->reply = [replyKind](const std::string &) {
                return responseOfKind(tzpipe::Bottle_Response::DataCase(replyKind));
            };
        QSignalSpy status(controller.get(), &AppController::statusChanged);

        QCOMPARE(controller->commit(), committed);
        QCOMPARE(controller->error(), error);
        // A successful commit emits no status signal. A failed one emits exactly one.
        QCOMPARE(status.count(), committed ? 0 : 1);
        // The fake label records acceptance only when the real handler processed the commit.
        QCOMPARE(plugin->label.accepted, replyKind == -1);
    }

    void withoutConnection()
    {
        // With no connection, requests and setters do nothing and emit nothing. Only commit
        // reports the connection error, with one status signal.
        AppController alone(nullptr);
        QSignalSpy status(&alone, &AppController::statusChanged);
        alone.requestInformation();
        alone.setDiameterTop(50);
        QCOMPARE(status.count(), 0);
        QCOMPARE(alone.commit(), false);
        QCOMPARE(alone.error(), QString("Can't connect to Illustrator"));
        QCOMPARE(status.count(), 1);
    }

    void closeSendsTheEndMarkerAndDropsTheWindow()
    {
        // The window is made on first use, and later calls return the same object.
        QPointer<MainWindow> window = controller->window().get();
        QVERIFY(window);
        QCOMPARE(controller->window().get(), window.data());

        controller->close();

        QCOMPARE(plugin->messages.back(), std::string("#!child:close"));
        QVERIFY(!window);
        // The closing line lands in the log folder that initTestCase forced.
        QVERIFY(readFile(logFolder() + "/application.txt").contains("INFORMATION: App is closing\n"));

        plugin->reply = brokenPipe;
        // A second close still sends the marker, so the count reaches 2, and the throwing
        // connection does not escape from close.
        controller->close();
        QCOMPARE(plugin->messages.size(), std::size_t(2));
    }

    void partsAreMadeOnce()
    {
        // Each part is made on first use and the same object is returned afterwards. The QML
        // properties expose those same objects.
        QVERIFY(controller->settings());
        QCOMPARE(controller->settings(), controller->settings());
        QCOMPARE(controller->property("settings").value<Settings *>(), controller->settings().get());
        QCOMPARE(controller->property("about").value<AboutPresenter *>(), controller->about().get());
        QVERIFY(controller->pluginsInstaller());
        QCOMPARE(controller->property("pluginsInstaller").value<PluginsInstaller *>(),
                 controller->pluginsInstaller().get());
        QVERIFY(controller->updates());
        QCOMPARE(controller->updates(), controller->updates());
    }

    void aboutTellsTheVersionOnTheFirstTurn()
    {
        AboutPresenter about;
        // No change is signalled during construction. Exactly one arrives on a later turn of the
        // event loop, which wait() lets run.
        QSignalSpy changed(&about, &AboutPresenter::changed);
        QCOMPARE(about.property("version").toString(), QString("1.5.1"));
        QCOMPARE(about.property("betaVersion").toBool(), false);
        QCOMPARE(about.property("year").toInt(), 2021);
        QCOMPARE(changed.count(), 0);
        QVERIFY(changed.wait());
        QCOMPARE(changed.count(), 1);
    }

    void systemFolderIsWhereTheLogIs()
    {
        // Equal to logFolder() because the usual folder was blocked at start.
        QCOMPARE(controller->systemFolderUrl(), QUrl::fromLocalFile(logFolder()));
    }

    void startedFromDiskImage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("fromDiskImage");
        // Returns true under /private only when the path also contains AppTranslocation, and true
        // under /Volumes. The check is case-sensitive, so a lowercase /volumes is rejected.
        QTest::newRow("translocated")
                << "/private/var/folders/x/AppTranslocation/1234/d/Velumo.app/Contents/MacOS/Velumo" << true;
        QTest::newRow("private without translocation")
                << "/private/tmp/Velumo.app/Contents/MacOS/Velumo" << false;
        QTest::newRow("disk image") << "/Volumes/Velumo/Velumo.app/Contents/MacOS/Velumo" << true;
        QTest::newRow("applications") << "/Applications/Velumo.app/Contents/MacOS/Velumo" << false;
        QTest::newRow("case matters") << "/volumes/Velumo/Velumo.app/Contents/MacOS/Velumo" << false;
        QTest::newRow("translocation outside private") << "/tmp/AppTranslocation/Velumo" << false;
    }
    void startedFromDiskImage()
    {
        QFETCH(QString, path);
        QFETCH(bool, fromDiskImage);
        QCOMPARE(AppController::isStartedFromDiskImage(path), fromDiskImage);
    }

    void bridgeReadsTheSettings()
    {
        // Removing the folder first makes every key read its default.
        appSettings()->removeFolder("UpdateChecker");
        UpdateCheckerBridge bridge(appSettings());
        QCOMPARE(bridge.appName(), QString("Velumo"));
        QCOMPARE(bridge.appVersion(), QString("1.5.1"));
        QCOMPARE(bridge.isBeta(), false);
        QCOMPARE(bridge.isDisabled(), false);
        QCOMPARE(bridge.notifyAboutUpdates(), true);
        QCOMPARE(bridge.includingBetas(), false);
        QVERIFY(bridge.lastUpdateChecked().isNull());

        // The bridge reads the settings fresh on each call, so the writes show at once. The stored
        // 1 reads as true.
        appSettings()->set("UpdateChecker/Disabled", 1);
        appSettings()->set("UpdateChecker/CheckForUpdates", false);
        appSettings()->set("UpdateChecker/IncludingBetas", true);
        QCOMPARE(bridge.isDisabled(), true);
        QCOMPARE(bridge.notifyAboutUpdates(), false);
        QCOMPARE(bridge.includingBetas(), true);

        QSignalSpy changed(appSettings().get(), &Settings::changed);
        // One write gives exactly one Settings::changed signal.
        bridge.setLastUpdateChecked(QDate(2026, 12, 13));
        QCOMPARE(bridge.lastUpdateChecked(), QDate(2026, 12, 13));
        QCOMPARE(changed.count(), 1);
        // Removed again so that later runs start from the defaults.
        appSettings()->removeFolder("UpdateChecker");
    }
};

QTEST_MAIN(TestAppController)
#include "tst_appcontroller.moc"
