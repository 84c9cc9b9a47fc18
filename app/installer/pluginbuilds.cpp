/*
 * Looks up a host major version in pluginVersionKeys, and turns that key into a build path inside
 * the running bundle.
 */
#include "installer/pluginbuilds.h"

#include "plugin/pluginversionkeys.h"

#include <QCoreApplication>
#include <QDir>

QString pluginSuffixForVersion(int majorVersion)
{
    for (const PluginVersionKey &build : pluginVersionKeys) {
        if (build.major == majorVersion)
            return QString::fromLatin1(build.key);
    }
    return QString();
}

QString extensionsFolder()
{
    const QDir folder(QCoreApplication::applicationDirPath() + "/../Resources/Extensions/");
    // cleanPath folds the ".." step and drops the trailing separator.
    return QDir::toNativeSeparators(QDir::cleanPath(folder.absolutePath()));
}

QString pluginBuildPath(const QString &extensionsFolder, int majorVersion)
{
    const QString key = pluginSuffixForVersion(majorVersion);
    // A major version with no key gives a null path, which callers test with isNull.
    if (key.isNull())
        return QString();
    return QDir::toNativeSeparators(QString("%1/velumo-%2.aip").arg(extensionsFolder, key));
}
