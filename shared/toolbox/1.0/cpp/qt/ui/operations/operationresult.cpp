/*
 * Defines the two constructors: the default marks success with code -1 and empty texts, the other
 * a failure with given details.
 */
#include "toolbox/qt/ui/operations/operationresult.h"

namespace toolbox::qt::ui {

OperationResult::OperationResult() : m_code(-1), m_ok(true) { }

OperationResult::OperationResult(int code, const QString &title, const QString &description,
                                 const QString &url)
    : m_code(code), m_ok(false), m_title(title), m_description(description), m_url(url)
{ }

} // namespace toolbox::qt::ui
