/*
 * m_stack is set only after a macro is begun, so the destructor ends nothing for a guard that
 * opened nothing, or whose stack has since been destroyed.
 */
#include "toolbox/qt/model/undomacro.h"

#include "toolbox/qt/model/document.h"

namespace toolbox::qt::model {

UndoMacro::UndoMacro(Document *document, const QString &text)
{
    if (document && document->isUndoEnabled()) {
        document->beginMacro(text);
        m_stack = document->undoStack();
    }
}

UndoMacro::~UndoMacro()
{
    if (m_stack)
        m_stack->endMacro();
}

} // namespace toolbox::qt::model
