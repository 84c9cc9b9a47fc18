#pragma once

#include "platform/nativestring.h"

#include <QString>

#include <string>

// Conversions between the application's QString, the UTF-8 std::string of the pipe, the toolbox
// and exception texts, and the desktop system's native string. Any thread.
//
// A QString followed by a UTF-8 C string is Qt's own operator+(const QString &, const char *): it
// decodes the C string as UTF-8, and a null pointer adds nothing.

// All bytes of the text's UTF-8 form, NUL characters included.
std::string toUtf8StdString(const QString &text);

// A native string made from the text's UTF-8 bytes and their count, so every character is kept.
platform::NativeString toNSString(const QString &text);

// The native string's UTF-8 form decoded as a C string, so it ends at the first NUL character;
// a null pointer gives an empty QString.
QString fromNSString(const platform::NativeString *text);
