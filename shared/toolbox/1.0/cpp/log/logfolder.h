#pragma once

#include <string>

// The folder that holds the log. A privileged run logs into the shared temporary directory too, so
// the folder is used only when it is a real folder (not a link) owned by the effective user and
// writable by no one else; otherwise the same name followed by "-" and the effective user id, under
// the same rule. Missing folders are made with mode 0700.
// Returns the folder's path, or an empty string when neither is usable.
std::string prepareLogFolder(const std::string &base, const std::string &name);

// `folder` and `component` with exactly one "/" between them.
std::string joinPath(const std::string &folder, const std::string &component);
