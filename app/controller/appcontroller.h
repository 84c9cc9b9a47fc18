#pragma once

#include "controller/aboutpresenter.h"
#include "installer/pluginsinstaller.h"
#include "updates/updatechecker.h"
#include "updates/updatecheckerpresenter.h"
#include "window/mainwindow.h"
#include "settings/settings.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace tzpipe {
class Bottle;
class Bottle_Request;
class IServerConnection;
} // namespace tzpipe

// The application's controller, the QML's "app": it owns the application's parts (window, settings,
// about presenter, installer model, update checker), made on first use, and in the label window
// mode it is the application's end of one label run: it asks the plug-in for the artwork's size,
// proposes diameters, sends the cone parameters on every change, holds the plug-in's verdict,
// commits and ends the run.
//
// GUI thread only. Every exchange with the plug-in blocks until the plug-in answers. The calls the
// QML makes never let an exception out into the QML engine: an error of an exchange becomes
// `error`, anything else ends the event loop and reaches the program's entry.
class AppController : public QObject
{
    Q_OBJECT
    // The parts below live as long as the controller; each is made on its first read.
    // The window, which the screens give their size.
    Q_PROPERTY(MainWindow *window READ windowObject CONSTANT)
    // The settings store the screens read and write.
    Q_PROPERTY(Settings *settings READ settingsObject CONSTANT)
    // The update checker's presenter; reading it takes the first check over from the start-up timer.
    Q_PROPERTY(UpdateCheckerPresenter *updates READ updates CONSTANT)
    // The version and year the about page shows.
    Q_PROPERTY(AboutPresenter *about READ aboutObject CONSTANT)
    // The installer window's model.
    Q_PROPERTY(PluginsInstaller *pluginsInstaller READ pluginsInstallerObject CONSTANT)
    // The folder the log is written to, as a file URL.
    Q_PROPERTY(QUrl systemFolderUrl READ systemFolderUrl CONSTANT)
    // Whether the application runs from a disk image or a translocated copy.
    Q_PROPERTY(bool macStartedFromDMG READ macStartedFromDMG CONSTANT)
    // The artwork's size in points, and the document's ruler unit with its factor from points.
    Q_PROPERTY(double labelWidth READ labelWidth NOTIFY infoChanged)
    Q_PROPERTY(double labelHeight READ labelHeight NOTIFY infoChanged)
    Q_PROPERTY(double unitScale READ unitScale NOTIFY infoChanged)
    Q_PROPERTY(QString unitName READ unitName NOTIFY infoChanged)
    // The cone in points and the edge the artwork's width fits (0 top, 1 middle, 2 bottom); every
    // change is sent to the plug-in.
    Q_PROPERTY(double diameterTop READ diameterTop WRITE setDiameterTop NOTIFY diameterTopChanged)
    Q_PROPERTY(double diameterBottom READ diameterBottom WRITE setDiameterBottom NOTIFY diameterBottomChanged)
    Q_PROPERTY(int alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged)
    // The plug-in's verdict on the last cone sent.
    Q_PROPERTY(bool flat READ flat NOTIFY statusChanged)
    Q_PROPERTY(bool overlaps READ overlaps NOTIFY statusChanged)
    Q_PROPERTY(double circumference READ circumference NOTIFY statusChanged)
    // The text the label screen shows as an error; empty when there is none.
    Q_PROPERTY(QString error READ error NOTIFY statusChanged)

public:
    // The process-wide controller, made on the first call; a construction that throws is not tried
    // again. Null once released.
    static AppController *instance();
    // Closes and releases the process-wide controller, if there is one.
    static void releaseInstance();

    // Connects to the plug-in's pipe in the label window mode; throws when that fails.
    AppController();
    // A controller on the given connection (none: no label run).
    explicit AppController(std::shared_ptr<tzpipe::IServerConnection> connection);
    ~AppController() override;
    AppController(const AppController &) = delete;
    AppController &operator=(const AppController &) = delete;

    // Ends the run: sends the end marker when connected, drops the window and logs it.
    void close();
    void sendParameters();

    std::shared_ptr<MainWindow> window();
    std::shared_ptr<Settings> settings();
    std::shared_ptr<AboutPresenter> about();
    std::shared_ptr<PluginsInstaller> pluginsInstaller();

    UpdateCheckerPresenter *updates();
    QUrl systemFolderUrl() const;
    bool macStartedFromDMG() const;
    double labelWidth() const { return labelWidth_; }
    double labelHeight() const { return labelHeight_; }
    double unitScale() const { return unitScale_; }
    QString unitName() const { return unitName_; }
    double diameterTop() const { return diameterTop_; }
    double diameterBottom() const { return diameterBottom_; }
    int alignment() const { return alignment_; }
    bool flat() const { return flat_; }
    bool overlaps() const { return overlaps_; }
    double circumference() const { return circumference_; }
    QString error() const { return error_; }

    void setDiameterTop(double value);
    void setDiameterBottom(double value);
    void setAlignment(int value);

    // Ends the event loop once the calling handler has returned; from here on commit() sends nothing.
    Q_INVOKABLE void quit();
    // Asks the plug-in for the artwork and its document, proposes a cone and sends it.
    Q_INVOKABLE void requestInformation();
    // Asks the plug-in to keep the label; false (with `error` set) when that failed. Once the run is
    // being left (quit() or the window closing) it sends nothing and returns false: a click queued
    // while the window waited for the plug-in must not undo a Cancel.
    Q_INVOKABLE bool commit();

    // Whether an application at this path runs from a disk image or a translocated copy.
    static bool isStartedFromDiskImage(const QString &applicationPath);

signals:
    void infoChanged();
    void statusChanged();
    void diameterTopChanged();
    void diameterBottomChanged();
    void alignmentChanged();
    void menuInstallerSettings();
    void menuHelpHelp();
    void menuHelpWebsite();
    void menuHelpSupportPortal();
    void menuHelpOpenSystemFolder();
    void menuHelpCheckForUpdates();
    void menuHelpAbout();

private:
    MainWindow *windowObject() { return window().get(); }
    Settings *settingsObject() { return settings().get(); }
    AboutPresenter *aboutObject() { return about().get(); }
    PluginsInstaller *pluginsInstallerObject() { return pluginsInstaller().get(); }
    void requestInformationUnguarded();
    void sendParametersUnguarded();
    bool commitUnguarded();
    // Stores a changed cone parameter, notifies it and sends the cone; an equal value does nothing.
    template<typename Value>
    void changeParameter(Value &parameter, Value value, void (AppController::*changed)());
    // One request and its reply, whose response must carry `expected`. On failure `error` becomes
    // errorText with the reason and statusChanged() is emitted; the result is then false.
    bool exchange(const tzpipe::Bottle_Request &request, int expected, const QString &errorText,
                  tzpipe::Bottle &reply);

    std::shared_ptr<MainWindow> window_;
    std::shared_ptr<Settings> settings_;
    std::shared_ptr<AboutPresenter> about_;
    std::shared_ptr<PluginsInstaller> pluginsInstaller_;
    std::shared_ptr<tzpipe::IServerConnection> pipeConnection;
    UpdateChecker updateChecker;
    double labelWidth_ = 0;
    double labelHeight_ = 0;
    double unitScale_ = 1.0;
    QString unitName_ = QStringLiteral("??");
    double diameterTop_ = 1.0;
    double diameterBottom_ = 1.0;
    int alignment_ = 0;
    bool flat_ = false;
    bool overlaps_ = false;
    double circumference_ = 0;
    QString error_;
    bool leaving = false;
};

// The process-wide controller's window and settings, for the start-up and the window; null when
// the controller is gone.
std::shared_ptr<MainWindow> appWindow();
std::shared_ptr<Settings> appSettings();
