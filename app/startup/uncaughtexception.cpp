/*
 * Maps the exception being handled to one fatal error event. Standard and unknown exceptions also
 * get the show flag. The function always returns the exit code -1.
 */
#include "startup/uncaughtexception.h"

#include "exceptions/exception.h"
#include "toolbox/error/dispatcher.h"
#include "toolbox/error/exception.h"

#include <exception>

int reportUncaughtException(const toolbox::error::location &where)
{
    using namespace toolbox::error;
    try {
        // Rethrowing lets the handlers below sort the exception by type, in order. The first match
        // wins.
        throw;
    } catch (const toolbox::error::exception &e) {
        notify(e.what(), e.what(), where, fatal);
    } catch (const Exception &e) {
        const std::string text = e.message().toStdString();
        notify(text, text, where, fatal);
    } catch (const std::exception &e) {
        notify(e.what(), e.what(), where, show | fatal);
    } catch (...) {
        notify("Unknown fatal error", "An uncaught exception", where, show | fatal);
    }
    return -1;
}
