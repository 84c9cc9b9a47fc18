/*
 * Builds the fixed-size application window and fills it with the QML screen that the start mode
 * picks. A table pairs each mode with its screen, title and settings key. The constructor sets
 * only the frame. initialise() restores the stored position, fitted to the screens, then loads the
 * screen and sets the title. The destructor writes the top-left corner back under the same key.
 */
#include "window/mainwindow.h"

#include "vistrel/popupmenus.h"
#include "vistrel/qmlwidget.h"
#include "vistrel/screenfit.h"
#include "settings/settings.h"
#include "window/windowtabbing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QQmlContext>

namespace {

// What each window mode shows, and the settings key under which it keeps its position.
struct ModeWindow
{
    StartMode mode;
    const char *positionKey;
    const char *screen;
    const char *title;
};

constexpr ModeWindow modeWindows[] = {
    { LabelWindow, "PluginWindowPos", "qrc:/qml/PluginUI.qml", "Velumo Plugin" },
    { InstallerWindow, "InstallerWindowPos", "qrc:/qml/InstallerUI.qml", "Velumo Plugin Installer" },
};

// The mode's entry; a mode without a window (the installer child) gets an empty one.
ModeWindow modeWindow(StartMode mode)
{
    for (const ModeWindow &window : modeWindows) {
        if (window.mode == mode)
            return window;
    }
    // The empty key makes savePosition() return without writing anything.
    return { mode, "", "", "" };
}

} // namespace

MainWindow::MainWindow(StartMode mode, std::shared_ptr<Settings> settings, QObject *app)
    : mode(mode), settings(std::move(settings)), app(app)
{
    setWindowTitle(QStringLiteral("Velumo"));
    setFixedSize(650, 400);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

MainWindow::~MainWindow()
{
    savePosition();
}

void MainWindow::initialise()
{
    disableWindowTabbing(this);

    const ModeWindow shown = modeWindow(mode);
    // A first start has no stored point and falls back to (50, 50) before the point is fitted to
    // the screens.
    const QPoint pos = settings->get(QString::fromLatin1(shown.positionKey), QPoint(50, 50)).toPoint();
    setGeometry(fitToScreens(pos, size()));

    qmlWidget = new QmlWidget(nullptr, this);
    qmlWidget->rootContext()->setContextProperty(QStringLiteral("app"), app);
    qmlWidget->setSource(QUrl(QString::fromLatin1(shown.screen)));
    setCentralWidget(qmlWidget);

    setWindowTitle(QString::fromLatin1(shown.title));
}

void MainWindow::resize(int w, int h)
{
    setFixedSize(w, h);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (closeOpenPopupMenus())
        event->ignore();
    else
        emit closing();
}

void MainWindow::savePosition()
{
    const QString key = QString::fromLatin1(modeWindow(mode).positionKey);
    // WindowActive is masked out, so an active normal window still counts as normal. Any other
    // state flag, such as maximised or full screen, skips the save and keeps the last stored
    // position.
    if (key.isEmpty() || isMinimized()
        || (windowState() & ~Qt::WindowStates(Qt::WindowActive)) != Qt::WindowNoState)
        return;
    settings->set(key, geometry().topLeft());
}
