/*
 * Owns the application's parts and, in the label window mode, drives one label run over the
 * plug-in's pipe. requestInformation() loads the artwork's size, proposes a cone and sends it.
 * Each setter sends the cone again, and commit() asks the plug-in to keep the label. Every
 * exchange wraps a request in a Bottle and checks the reply's response case; a failure becomes the
 * error text and statusChanged(). The window, settings, presenters and installer are made on their
 * first read.
 */
#include "controller/appcontroller.h"

#include "commandline/commandline.h"
#include "controller/updatecheckerbridge.h"
#include "errors/exceptionboundary.h"
#include "pipe/iserverconnection.h"
#include "settings/standardlocations.h"
#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"
#include "toolbox/system/stringconversions.h"

#include "messages.pb.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace {

std::shared_ptr<AppController> theController;
// The flag, not the pointer, decides whether to construct. After a construction that throws, or
// after releaseInstance(), instance() therefore returns null instead of building again.
bool controllerMade = false;

const QString informationError = QStringLiteral(
        "Error requesting information from Illustrator. Something is very wrong here, please contact support "
        "for help.\n\n%1");
const QString parametersError = QStringLiteral(
        "Error sending cone parameters to Illustrator. Something is very wrong here, please contact support "
        "for help.\n\n%1");
const QString commitError = QStringLiteral("Error sending data to Illustrator. Something is very wrong here, "
                                           "please contact support for help.\n\n%1");

// The proposed cone: the label's width goes once around the bottom.
constexpr double roughPi = 3.1415;
// With roughPi, these make the proposed cone; see the worked numbers in
// requestInformationUnguarded().
constexpr double proposedTopToBottom = 1.2;

// Only the label window mode connects. The other modes get a null connection, so every exchange
// below returns early.
std::shared_ptr<tzpipe::IServerConnection> connectInLabelWindowMode()
{
    const CommandLine &commandLine = CommandLine::instance();
    if (commandLine.mode() != LabelWindow)
        return nullptr;
    return std::shared_ptr<tzpipe::IServerConnection>(
            tzpipe::CreateServerConnection(toUtf8StdString(commandLine.pipeName())));
}

} // namespace

AppController *AppController::instance()
{
    if (!controllerMade) {
        // The flag is set before the construction, so a throwing constructor is not retried.
        controllerMade = true;
        theController = std::make_shared<AppController>();
    }
    return theController.get();
}

void AppController::releaseInstance()
{
    if (theController)
        theController->close();
    theController.reset();
}

AppController::AppController() : AppController(connectInLabelWindowMode()) { }

AppController::AppController(std::shared_ptr<tzpipe::IServerConnection> connection)
    : pipeConnection(std::move(connection)),
      updateChecker(QSharedPointer<IUpdateCheckerBridge>(new UpdateCheckerBridge(settings())))
{
    updateChecker.checkOnStartup();
}

AppController::~AppController() = default;

void AppController::close()
{
    if (pipeConnection) {
        try {
            // The end marker goes as a raw string, not wrapped in a Bottle.
            pipeConnection->request("#!child:close");
        } catch (const std::exception &) {
            // The plug-in may have ended the run already; there is nothing left to tell it.
        }
    }
    window_.reset();
    logstream(Logger::instance(), LogLevel::Information, LogSink::Both) << "App is closing";
}

std::shared_ptr<MainWindow> AppController::window()
{
    if (!window_) {
        window_ = std::make_shared<MainWindow>(CommandLine::instance().mode(), settings(), this);
        // Once the window is closing, a later commit() sends nothing.
        connect(window_.get(), &MainWindow::closing, this, [this] { leaving = true; });
    }
    return window_;
}

std::shared_ptr<Settings> AppController::settings()
{
    if (!settings_)
        settings_ = std::make_shared<Settings>();
    return settings_;
}

std::shared_ptr<AboutPresenter> AppController::about()
{
    if (!about_)
        about_ = std::make_shared<AboutPresenter>();
    return about_;
}

std::shared_ptr<PluginsInstaller> AppController::pluginsInstaller()
{
    if (!pluginsInstaller_)
        pluginsInstaller_ = std::make_shared<PluginsInstaller>();
    return pluginsInstaller_;
}

UpdateCheckerPresenter *AppController::updates()
{
    return updateChecker.presenter().data();
}

QUrl AppController::systemFolderUrl() const
{
    return QUrl::fromLocalFile(applicationLogFolder());
}

bool AppController::macStartedFromDMG() const
{
    return isStartedFromDiskImage(QCoreApplication::applicationFilePath());
}

bool AppController::isStartedFromDiskImage(const QString &applicationPath)
{
    // Paths such as "/Volumes/Velumo/Velumo.app/..." or a "/private/..." path that contains
    // "AppTranslocation" count as running from a disk image.
    return applicationPath.startsWith(QLatin1String("/Volumes/"))
           || (applicationPath.startsWith(QLatin1String("/private/"))
               && applicationPath.contains(QLatin1String("AppTranslocation")));
}

void AppController::setDiameterTop(double value)
{
    changeParameter(diameterTop_, value, &AppController::diameterTopChanged);
}

void AppController::setDiameterBottom(double value)
{
    changeParameter(diameterBottom_, value, &AppController::diameterBottomChanged);
}

void AppController::setAlignment(int value)
{
    // The value is clamped before the equality check: 5 becomes 2 and -1 becomes 0. Clamping onto
    // the current value therefore sends nothing.
    changeParameter(alignment_, std::clamp(value, 0, 2), &AppController::alignmentChanged);
}

template<typename Value>
void AppController::changeParameter(Value &parameter, Value value, void (AppController::*changed)())
{
    // An exception from the send is handed to the boundary, not to the QML engine.
    ExceptionBoundary::guard([&] {
        // A NaN differs from everything, itself included, so it is always sent.
        if (value == parameter)
            return;
        parameter = value;
        emit(this->*changed)();
        sendParametersUnguarded();
    });
}

void AppController::quit()
{
    leaving = true;
    // leaving is set at once, so a queued commit() returns false. The quit itself waits for the
    // next turn of the event loop.
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
}

void AppController::requestInformation()
{
    ExceptionBoundary::guard([this] { requestInformationUnguarded(); });
}

void AppController::sendParameters()
{
    sendParametersUnguarded();
}

bool AppController::commit()
{
    bool committed = false;
    // When the guard catches an exception, committed stays false.
    ExceptionBoundary::guard([&] { committed = commitUnguarded(); });
    return committed;
}

void AppController::requestInformationUnguarded()
{
    if (!pipeConnection)
        return;
    tzpipe::Bottle_Request request;
    request.mutable_info();
    tzpipe::Bottle reply;
    if (!exchange(request, tzpipe::Bottle_Response::kInfo, informationError, reply))
        return;
    const tzpipe::ResponseInfo &info = reply.response().info();
    labelWidth_ = info.labelwidth();
    labelHeight_ = info.labelheight();
    unitScale_ = info.unitmultiplier();
    unitName_ = QString::fromStdString(info.unitname());
    emit infoChanged();

    // Example: a label width of 314.15 points gives a bottom diameter of 100 and a top diameter of
    // 120.
    diameterBottom_ = labelWidth_ / roughPi;
    diameterTop_ = diameterBottom_ * proposedTopToBottom;
    // Each new answer resets the alignment and notifies all three parameters before one send, so
    // the QML never sends a half-updated cone.
    alignment_ = tzpipe::Top;
    emit diameterTopChanged();
    emit diameterBottomChanged();
    emit alignmentChanged();
    sendParametersUnguarded();
}

void AppController::sendParametersUnguarded()
{
    if (!pipeConnection)
        return;
    tzpipe::Bottle_Request request;
    tzpipe::RequestParams *params = request.mutable_params();
    params->set_diametertop(diameterTop_);
    params->set_diameterbottom(diameterBottom_);
    // The setter keeps alignment_ within 0..2 before this cast.
    params->set_alignment(tzpipe::eAlignment(alignment_));
    tzpipe::Bottle reply;
    if (!exchange(request, tzpipe::Bottle_Response::kParams, parametersError, reply))
        return;
    const tzpipe::ResponseParams &verdict = reply.response().params();
    flat_ = verdict.flat();
    overlaps_ = verdict.overlaps();
    circumference_ = verdict.circumference();
    error_ = QString::fromStdString(verdict.error());
    emit statusChanged();
}

bool AppController::commitUnguarded()
{
    // leaving is checked before the connection, so a cancelled run returns false without showing
    // an error.
    if (leaving)
        return false;
    if (!pipeConnection) {
        error_ = QStringLiteral("Can't connect to Illustrator");
        emit statusChanged();
        return false;
    }
    tzpipe::Bottle_Request request;
    request.mutable_done()->set_accept(true);
    tzpipe::Bottle reply;
    // Only the reply's response type is checked; its content is not read.
    return exchange(request, tzpipe::Bottle_Response::kDone, commitError, reply);
}

bool AppController::exchange(const tzpipe::Bottle_Request &request, int expected, const QString &errorText,
                             tzpipe::Bottle &reply)
{
    try {
        tzpipe::Bottle bottle;
        *bottle.mutable_request() = request;
        // The parse result is not tested; a reply without a response fails the case check below.
        reply.ParseFromString(pipeConnection->request(bottle.SerializeAsString()));
        if (reply.letter_case() != tzpipe::Bottle::kResponse)
            throw std::runtime_error("Empty response");
        // A reply of the wrong kind fails here, for example an info response to a params request.
        if (reply.response().data_case() != expected)
            throw std::runtime_error("Response is incorrect");
        return true;
    } catch (const std::exception &e) {
        // The exception's text fills the %1 in the caller's message.
        error_ = errorText.arg(QString::fromUtf8(e.what()));
        emit statusChanged();
        return false;
    }
}

std::shared_ptr<MainWindow> appWindow()
{
    AppController *controller = AppController::instance();
    // After releaseInstance(), or after a construction that failed, instance() is null, so both
    // helpers return null.
    return controller ? controller->window() : nullptr;
}

std::shared_ptr<Settings> appSettings()
{
    AppController *controller = AppController::instance();
    return controller ? controller->settings() : nullptr;
}
