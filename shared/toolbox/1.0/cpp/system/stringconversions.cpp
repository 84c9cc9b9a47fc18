/*
 * Each conversion goes through the QString's UTF-8 bytes; the two outbound ones pass an explicit
 * byte count, while the way back relies on the native string's C-string form.
 */
#include "toolbox/system/stringconversions.h"

std::string toUtf8StdString(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), std::size_t(utf8.size()));
}

platform::NativeString toNSString(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return platform::NativeString(utf8.constData(), std::size_t(utf8.size()));
}

QString fromNSString(const platform::NativeString *text)
{
    return text ? QString::fromUtf8(text->UTF8String()) : QString();
}
