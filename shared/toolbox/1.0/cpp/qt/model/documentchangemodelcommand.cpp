/*
 * Undoes and redoes a document's swap of root or timeline by calling the document's setter again
 * under a silencer, so applying the command never records a new one.
 */
#include "toolbox/qt/model/documentchangemodelcommand.h"

#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"
#include "toolbox/qt/model/animation/timeline.h"
#include "toolbox/qt/model/datastore.h"

namespace toolbox::qt::model {

Document::CommandDocumentChangeModel::CommandDocumentChangeModel(const QString &text, Document *document,
                                                                 int target,
                                                                 std::shared_ptr<DataStore> oldObject,
                                                                 std::shared_ptr<DataStore> newObject)
    : m_document(document), m_target(target), m_oldObject(std::move(oldObject)),
      m_newObject(std::move(newObject))
{
    setText(text);
}

void Document::CommandDocumentChangeModel::undo()
{
    apply(m_oldObject);
}

void Document::CommandDocumentChangeModel::redo()
{
    // QUndoStack::push calls redo at once, after the document has already swapped; that call only
    // clears the flag, and later redos apply the new object.
    if (!m_skipFirstRedo)
        apply(m_newObject);
    m_skipFirstRedo = false;
}

void Document::CommandDocumentChangeModel::apply(const std::shared_ptr<DataStore> &object)
{
    // The QPointer turns null when the document is destroyed.
    if (!m_document) {
        logstream(Logger::instance(), LogLevel::Warning, LogSink::Both)
                << "Undo step of a document skipped: the document is gone.";
        return;
    }
    const auto silenced = m_document->silence();
    if (m_target == 0)
        m_document->setModel(object);
    else
        m_document->setTimeline(std::dynamic_pointer_cast<animation::Timeline>(object));
}

} // namespace toolbox::qt::model
