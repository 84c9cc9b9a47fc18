#include "window/mainwindow.h"

#include "commandline/commandline.h"
#include "controller/appcontroller.h"
#include "vistrel/qmlwidget.h"
#include "window/screenfit.h"
#include "window/settings.h"
#include "window/windowtabbing.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QQmlContext>

namespace {

QString positionKey()
{
    switch (CommandLine::instance().mode()) {
    case LabelWindow:
        return QStringLiteral("PluginWindowPos");
    case InstallerWindow:
        return QStringLiteral("InstallerWindowPos");
    default:
        return QString();
    }
}

QUrl screenSource()
{
    switch (CommandLine::instance().mode()) {
    case LabelWindow:
        return QUrl(QStringLiteral("qrc:/qml/PluginUI.qml"));
    case InstallerWindow:
        return QUrl(QStringLiteral("qrc:/qml/InstallerUI.qml"));
    default:
        return QUrl();
    }
}

QString modeTitle()
{
    switch (CommandLine::instance().mode()) {
    case LabelWindow:
        return QStringLiteral("Velumo Plugin");
    case InstallerWindow:
        return QStringLiteral("Velumo Plugin Installer");
    default:
        return QString();
    }
}

} // namespace

MainWindow::MainWindow()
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

    const QPoint pos = appSettings()->get(positionKey(), QPoint(50, 50)).toPoint();
    setGeometry(fitToScreens(QRect(pos, size())));

    qmlWidget = new QmlWidget(nullptr, this);
    qmlWidget->rootContext()->setContextProperty(QStringLiteral("app"), AppController::instance());
    qmlWidget->setSource(screenSource());
    setCentralWidget(qmlWidget);

    setWindowTitle(modeTitle());
}

void MainWindow::resize(int w, int h)
{
    setFixedSize(w, h);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    bool closedMenu = false;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowType() == Qt::Popup && qobject_cast<QMenu *>(widget)) {
            widget->close();
            closedMenu = true;
        }
    }
    if (closedMenu)
        event->ignore();
    else
        emit closing();
}

void MainWindow::savePosition()
{
    const QString key = positionKey();
    const std::shared_ptr<Settings> settings = appSettings();
    if (key.isEmpty() || !settings || isMinimized()
        || (windowState() & ~Qt::WindowStates(Qt::WindowActive)) != Qt::WindowNoState)
        return;
    settings->set(key, geometry().topLeft());
}
