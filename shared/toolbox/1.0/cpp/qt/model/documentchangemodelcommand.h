#pragma once

#include "toolbox/qt/model/document.h"

#include <QPointer>
#include <QUndoCommand>

namespace toolbox::qt::model {

// The replacement of a document's root model (target 0) or timeline (target 1); keeps both objects
// alive. The document has made the change before pushing, so the first redo does nothing. Applying
// records nothing; once the document is gone, the command logs a warning and does nothing.
class Document::CommandDocumentChangeModel : public QUndoCommand
{
public:
    CommandDocumentChangeModel(const QString &text, Document *document, int target,
                               std::shared_ptr<DataStore> oldObject, std::shared_ptr<DataStore> newObject);

    void undo() override;
    void redo() override;

private:
    void apply(const std::shared_ptr<DataStore> &object);

    QPointer<Document> m_document;
    int m_target;
    std::shared_ptr<DataStore> m_oldObject;
    std::shared_ptr<DataStore> m_newObject;
    bool m_skipFirstRedo = true;
};

} // namespace toolbox::qt::model
