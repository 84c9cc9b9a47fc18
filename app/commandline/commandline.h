#pragma once

#include "commandline/commandlineparser.h"
#include "commandline/startmode.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The process's parsed command line and the start mode it selects. The start-up parses it once,
// before the Qt application object exists; everything else only reads it. Main thread.
class CommandLine
{
public:
    static CommandLine &instance();

    // Replaces the parsed arguments and decides the mode: "install-plugins" or "uninstall-plugins"
    // make the installer child, else "pipe" the label window, else the installer window.
    void parse(const QStringList &arguments);

    StartMode mode() const { return mode_; }
    // The pipe's name in the label window mode; possibly empty.
    QString pipeName() const { return pipeName_; }
    // Null until the first parse.
    CommandLineParser *parser() const { return parser_.get(); }
    QString installPluginsPath() const;
    bool hasUninstallPlugins() const;
    // The folders the installer child looks for the host's installations in, as the installer window
    // hands them on: "--application-folders=" with the folders separated by ':', as in
    // VELUMO_APPLICATION_FOLDERS. Nothing when the option is not given.
    std::optional<QStringList> applicationFolders() const;

private:
    CommandLine() = default;

    StartMode mode_ = Unset;
    QString pipeName_;
    std::unique_ptr<CommandLineParser> parser_;
};
