#pragma once

#include <QString>

// An application bundle for label runs in tests: <folder>/Velumo.app whose executable is the scripted
// client, with a copy of a plug-in build in its Contents/Resources/Extensions folder, where the
// plug-in finds the application. The client plays VELUMO_CLIENT_SCRIPT and writes to
// VELUMO_CLIENT_LOG (see scriptedclient.cpp); it inherits the test's environment.
class ScriptedBundle
{
public:
    ScriptedBundle(const QString &folder, const QString &pluginBuild, const QString &client);

    QString PluginPath() const { return m_pluginPath; }
    QString LogPath() const { return m_logPath; }

    // Sets the script (and seed) that the next launched client plays.
    void SetScript(const QString &script, unsigned seed = 0);
    // The client's log lines so far.
    QStringList Log() const;

private:
    QString m_pluginPath;
    QString m_logPath;
};
