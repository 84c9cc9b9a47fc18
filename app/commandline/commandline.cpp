/*
 * Holds the process's one parsed command line. parse() builds a fresh CommandLineParser, clears
 * the pipe name and picks the start mode from the options. The other accessors read that parser
 * again on each call and answer empty or false when parse() has not run yet.
 */
#include "commandline/commandline.h"

namespace {
const QString installPluginsOption = QStringLiteral("install-plugins");
const QString uninstallPluginsOption = QStringLiteral("uninstall-plugins");
const QString pipeOption = QStringLiteral("pipe");
const QString applicationFoldersOption = QStringLiteral("application-folders");
} // namespace

CommandLine &CommandLine::instance()
{
    static CommandLine commandLine;
    return commandLine;
}

void CommandLine::parse(const QStringList &arguments)
{
    parser_ = std::make_unique<CommandLineParser>(arguments);
    const QMap<QString, QVariant> options = parser_->options();
    pipeName_.clear();
    // The installer options are checked before the pipe, so "--pipe=a --install-plugins=x" starts
    // the installer child with an empty pipe name.
    if (options.contains(installPluginsOption) || options.contains(uninstallPluginsOption)) {
        mode_ = InstallerChild;
    } else if (options.contains(pipeOption)) {
        mode_ = LabelWindow;
        pipeName_ = options.value(pipeOption).toString();
    } else {
        mode_ = InstallerWindow;
    }
}

QString CommandLine::installPluginsPath() const
{
    return parser_ ? parser_->options().value(installPluginsOption, QString()).toString() : QString();
}

bool CommandLine::hasUninstallPlugins() const
{
    return parser_ && parser_->options().contains(uninstallPluginsOption);
}

std::optional<QStringList> CommandLine::applicationFolders() const
{
    if (!parser_ || !parser_->options().contains(applicationFoldersOption))
        return std::nullopt;
    // With empty parts skipped, "/a b::/c=d:" gives "/a b" and "/c=d". A given but empty value
    // gives an empty list, not nothing.
    return parser_->options().value(applicationFoldersOption).toString().split(':', Qt::SkipEmptyParts);
}
