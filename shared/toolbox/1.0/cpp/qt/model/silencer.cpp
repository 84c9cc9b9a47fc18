/*
 * Saves whether undo recording was on with a stack present, switches it off, and writes the saved
 * flag back when destroyed.
 */
#include "toolbox/qt/model/silencer.h"

namespace toolbox::qt::model {

silencer::silencer(Document *document)
    : m_document(document), m_savedEnabled(document->m_undoStack && document->m_undoEnabled)
{
    m_document->m_undoEnabled = false;
}

silencer::~silencer()
{
    m_document->m_undoEnabled = m_savedEnabled;
}

} // namespace toolbox::qt::model
