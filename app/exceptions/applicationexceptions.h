#pragma once

#include "exceptions/exception.h"

#include <cstdint>

// The kinds of failure the application's code tells apart. Each composes its message from its
// arguments in one pass, so an argument that holds a place marker such as "%1" stays as it is.

class ExporterException : public Exception
{
public:
    using Exception::Exception;
};

class LoadingException : public Exception
{
public:
    using Exception::Exception;
};

class SavingException : public Exception
{
public:
    using Exception::Exception;
};

class CastException : public Exception
{
public:
    using Exception::Exception;
};

class ImageFormatException : public Exception
{
public:
    using Exception::Exception;
};

class UnsupportedFormatException : public Exception
{
public:
    using Exception::Exception;
};

class LogicException : public Exception
{
public:
    using Exception::Exception;
};

// "<message>\nFile: <file>"; file() gives the file name alone.
class FileException : public Exception
{
public:
    FileException(const QString &file, const QString &message);
    virtual QString file() const;

private:
    QString file_;
};

// "Can't create object of type <type>"
class FactoryException : public Exception
{
public:
    explicit FactoryException(const QString &typeName);
};

// "Error loading object '<object>':\n<details>"
class ObjectLoadingException : public LoadingException
{
public:
    ObjectLoadingException(const QString &objectName, const QString &details);
};

// "Invalid parameter '<parameter>' passed to method '<method>':\n<details>"
class InvalidParameterException : public Exception
{
public:
    InvalidParameterException(const QString &methodName, const QString &parameterName,
                              const QString &details);
};

// The message, or "<message>\nAttempted to allocate <count> bytes".
class OutOfMemoryException : public Exception
{
public:
    explicit OutOfMemoryException(const QString &message);
    OutOfMemoryException(const QString &message, std::uint64_t byteCount);
};
