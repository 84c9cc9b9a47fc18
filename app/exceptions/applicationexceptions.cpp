/*
 * Builds each exception's message with a single multi-argument QString::arg call, so place markers
 * inside the arguments are not substituted again; FileException also keeps its file name on its
 * own.
 */
#include "exceptions/applicationexceptions.h"

FileException::FileException(const QString &file, const QString &message)
    : Exception(QStringLiteral("%1\nFile: %2").arg(message, file)), file_(file)
{ }

QString FileException::file() const
{
    return file_;
}

FactoryException::FactoryException(const QString &typeName)
    : Exception(QStringLiteral("Can't create object of type %1").arg(typeName))
{ }

ObjectLoadingException::ObjectLoadingException(const QString &objectName, const QString &details)
    : LoadingException(QStringLiteral("Error loading object '%1':\n%2").arg(objectName, details))
{ }

// Markers are filled in the order %1, %2, %3, so the parameter name comes before the method name
// although it is passed after it.
InvalidParameterException::InvalidParameterException(const QString &methodName, const QString &parameterName,
                                                     const QString &details)
    : Exception(QStringLiteral("Invalid parameter '%1' passed to method '%2':\n%3")
                        .arg(parameterName, methodName, details))
{ }

OutOfMemoryException::OutOfMemoryException(const QString &message) : Exception(message) { }

// The count is turned into text before arg, so even 18446744073709551615 appears in full.
OutOfMemoryException::OutOfMemoryException(const QString &message, std::uint64_t byteCount)
    : Exception(QStringLiteral("%1\nAttempted to allocate %2 bytes").arg(message, QString::number(byteCount)))
{ }
