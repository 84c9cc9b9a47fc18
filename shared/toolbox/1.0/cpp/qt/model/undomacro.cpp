#include "qt/model/undomacro.h"

#include "qt/model/document.h"

namespace toolbox::qt::model {

UndoMacro::UndoMacro(Document *document, const QString &text)
{
    if (document && document->isUndoEnabled()) {
        document->beginMacro(text);
        m_stack = document->undoStack();
    }
}

UndoMacro::UndoMacro(QUndoStack *stack, const QString &text) : m_stack(stack)
{
    if (m_stack)
        m_stack->beginMacro(text);
}

UndoMacro::~UndoMacro()
{
    if (m_stack)
        m_stack->endMacro();
}

} // namespace toolbox::qt::model
