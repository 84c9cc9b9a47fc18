/*
 * Builds the plug-in's exception, storing a null message as empty text.
 */
#include "plugin/exception.h"

namespace plugin {

Exception::Exception(int code, const char *message) : m_code(code), m_message(message ? message : "") { }

} // namespace plugin
