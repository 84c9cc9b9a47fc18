/*
 * Keeps the message in two forms: UTF-8 for what(), and the QString for message().
 */
#include "exceptions/exception.h"

Exception::Exception(const QString &message)
    : std::runtime_error(message.toStdString()), message_(message) { }

Exception::~Exception() = default;

QString Exception::message() const
{
    return message_;
}
