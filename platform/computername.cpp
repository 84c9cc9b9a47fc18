/*
 * Finds the computer's name as the user sees it. It scans the machine-info file for a
 * PRETTY_HOSTNAME line, removes the quotes from its value, and falls back to gethostname when that
 * gives nothing. A missing or unreadable file just gives no pretty name.
 */
#include "platform/computername.h"

#include <fstream>
#include <unistd.h>

namespace platform {

namespace {

const std::string prettyHostnameKey = "PRETTY_HOSTNAME=";

std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The machine-info file is an environment-style file: a value may stand bare, in single quotes
// (taken literally) or in double quotes (where a backslash escapes the next character).
std::string unquoted(const std::string &value)
{
    // Single quotes are removed with no escape handling, so 'a\b' gives a\b.
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
        return value.substr(1, value.size() - 2);
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return value;
    std::string text;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        // A backslash escapes the next character, so "a\"b" gives a"b. A backslash just before the
        // closing quote has nothing to escape and is kept, so "ab\" gives ab\.
        if (value[i] == '\\' && i + 2 < value.size())
            ++i;
        text += value[i];
    }
    return text;
}

std::string prettyHostname(const std::string &machineInfoFile)
{
    std::ifstream file(machineInfoFile);
    std::string line;
    std::string name;
    while (std::getline(file, line)) {
        line = trimmed(line);
        // Every matching line overwrites the name, so the last PRETTY_HOSTNAME wins. An empty
        // value, as in PRETTY_HOSTNAME=, falls back to the host name.
        if (line.compare(0, prettyHostnameKey.size(), prettyHostnameKey) == 0)
            name = unquoted(line.substr(prettyHostnameKey.size()));
    }
    return name;
}

std::string hostName()
{
    char name[256] = {};
    // Passing one byte less than the zeroed buffer keeps a terminating zero even when the name is
    // truncated.
    if (gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

} // namespace

std::string computerName(const std::string &machineInfoFile)
{
    const std::string pretty = prettyHostname(machineInfoFile);
    return pretty.empty() ? hostName() : pretty;
}

} // namespace platform
