/*
 * Keeps one captured exception in a file-level pointer. capture keeps the first and ends the loop.
 * rethrowCaptured clears it, then rethrows.
 */
#include "errors/exceptionboundary.h"

#include <QCoreApplication>

namespace {
std::exception_ptr captured;
} // namespace

void ExceptionBoundary::capture(std::exception_ptr exception)
{
    if (!captured)
        captured = exception;
    QCoreApplication::exit(-1);
}

void ExceptionBoundary::rethrowCaptured()
{
    if (!captured)
        return;
    std::exception_ptr exception = captured;
    captured = nullptr;
    std::rethrow_exception(exception);
}
