#pragma once

#include <exception>

// Keeps exceptions from unwinding through Qt's event dispatch or the QML engine, neither of which
// is written to survive one. Where the application's code is entered from them (the calls the QML
// makes, the Qt application's event delivery) an exception is caught and kept, and the event loop
// is ended with -1; the program's entry then rethrows it into its own error reporting.
// GUI thread only.
class ExceptionBoundary
{
public:
    // Runs the body; an exception out of it is captured.
    template<typename Body>
    static void guard(Body &&body)
    {
        try {
            body();
        } catch (...) {
            capture(std::current_exception());
        }
    }

    // Keeps the exception (the first one, when several arrive before the loop ends) and asks the
    // event loop to end with -1.
    static void capture(std::exception_ptr exception);
    // Rethrows and forgets the kept exception; does nothing when none was kept.
    static void rethrowCaptured();
};
