#pragma once

#include <QString>

#include <stdexcept>

// The application's own exceptions: a std::runtime_error whose what() is the UTF-8 form of a
// QString message. Thrown by value, caught by reference; the program's entry reports them as fatal.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString &message);
    ~Exception() override;

    virtual QString message() const;

private:
    QString message_;
};
