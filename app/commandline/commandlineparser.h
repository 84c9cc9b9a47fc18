#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// The program's arguments split into options and positional arguments. "--name=value" and
// "--name" are options (a value in double quotes loses them; a repeated option keeps its last
// value); "--" ends the options and is kept nowhere; the first other argument is positional and
// ends the options too. Nothing is rejected. Any thread.
class CommandLineParser
{
public:
    // The program path comes first; it is kept in arguments() only.
    explicit CommandLineParser(const QStringList &arguments);

    QMap<QString, QVariant> options() const { return options_; }
    QStringList positionals() const { return positionals_; }
    QStringList arguments() const { return arguments_; }

private:
    QStringList arguments_;
    QMap<QString, QVariant> options_;
    QStringList positionals_;
};
