#pragma once

#include "installer/illustratorinstallation.h"
#include "installer/installerlocations.h"
#include "installer/privilegedrun.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVector>

// The installer window's model, `app.pluginsInstaller` in the QML: the host's installations found
// on this computer, which of them the user ticked, and the installation through the application's
// privileged second run. GUI thread only; `install` blocks it until the privileged run has ended.
class PluginsInstaller : public QObject
{
    Q_OBJECT
    // One map per installation with "name", "path" and "installed", newest major version first.
    Q_PROPERTY(QVariantList illustrators READ illustrators NOTIFY illustratorsChanged)
    // What the last installation left for the error page; empty after a success.
    Q_PROPERTY(QString errorTitle READ errorTitle NOTIFY errorTitleChanged)
    Q_PROPERTY(QString errorDescription READ errorDescription NOTIFY errorDescriptionChanged)

public:
    // The locations and the runner default to the running application's.
    explicit PluginsInstaller(QObject *parent = nullptr, InstallerLocations locations = {},
                              PrivilegedRunner runner = {});

    QVariantList illustrators() const;
    QString errorTitle() const;
    QString errorDescription() const;

    // Finds the installations again, keeps those the plug-in is built for, newest first.
    Q_INVOKABLE void findIllustrators();
    // Records the user's tick for the entry at `idx`; an index outside the list is ignored.
    Q_INVOKABLE void toggle(int idx, bool installed);
    // Installs the ticked installations and removes the others; true when all went well.
    Q_INVOKABLE bool install();

signals:
    void illustratorsChanged();
    void errorTitleChanged();
    void errorDescriptionChanged();

private:
    void showError(const QString &title, const QString &description);

    QVector<IllustratorInstallation> installations_;
    QString errorTitle_;
    QString errorDescription_;
    const InstallerLocations locations_;
    const PrivilegedRunner runner_;
};
