/*
 * Builds the bundle tree on disk in the constructor and afterwards steers the scripted client only
 * through environment variables, which every client launched later from this process inherits.
 * SetScript removes the old log, so Log then shows only what later runs wrote.
 */
#include "tests/e2e/scriptedbundle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

ScriptedBundle::ScriptedBundle(const QString &folder, const QString &pluginBuild, const QString &client)
{
    const QString contents = folder + "/Velumo.app/Contents";
    if (!QDir().mkpath(contents + "/MacOS") || !QDir().mkpath(contents + "/Resources/Extensions"))
        throw std::runtime_error("Cannot make the scripted bundle's folders");
    // A symbolic link rather than a copy, so the bundle runs the built client itself; QFile::link
    // fails when the link name already exists.
    if (!QFile::link(client, contents + "/MacOS/Velumo"))
        throw std::runtime_error("Cannot link the scripted client");
    m_pluginPath = contents + "/Resources/Extensions/" + QFileInfo(pluginBuild).fileName();
    // QFile::copy does not overwrite an existing file either, so each folder holds one bundle.
    if (!QFile::copy(pluginBuild, m_pluginPath))
        throw std::runtime_error("Cannot copy the plug-in build");
    m_logPath = folder + "/client.log";
    qputenv("VELUMO_CLIENT_LOG", m_logPath.toLocal8Bit());
}

void ScriptedBundle::SetScript(const QString &script, unsigned seed)
{
    QFile::remove(m_logPath);
    qputenv("VELUMO_CLIENT_SCRIPT", script.toLocal8Bit());
    qputenv("VELUMO_CLIENT_SEED", QByteArray::number(seed));
}

QStringList ScriptedBundle::Log() const
{
    QFile file(m_logPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A missing log gives an empty list; empty lines are dropped, so there is one entry per
    // non-empty line.
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}
