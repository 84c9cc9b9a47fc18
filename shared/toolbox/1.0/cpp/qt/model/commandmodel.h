#pragma once

#include <QPointer>
#include <QString>
#include <QUndoCommand>

#include <functional>

namespace toolbox::qt::model {

class DataStore;
class Document;

// The base of the undo commands that stores record. A command keeps the top-most store of the
// changed store's tree and the key path from it, and resolves the path again at every undo and redo,
// so it still finds its value after sub-models were replaced and brought back. The store has made the
// change before pushing, so the first redo (the push's) does nothing. Values are applied while the
// document records nothing. Model and document are held by guarded pointers: once either is gone the
// command logs a warning and does nothing.
//
// Threads: that of the document and its stores.
class CommandModel : public QUndoCommand
{
public:
    CommandModel(const QString &text, DataStore *model, const QString &keyPath);

    void undo() override;
    void redo() override;

    bool isMergeable() const { return m_mergeable; }
    void setMergeable(bool mergeable) { m_mergeable = mergeable; }
    const QString &keyPath() const { return m_keyPath; }

protected:
    virtual void applyRedo() = 0;
    virtual void applyUndo() = 0;

    // Runs `apply` with recording off, when model and document still live.
    void applySilenced(const std::function<void()> &apply);
    // Sets the value at the access point of the key path.
    void applyValue(const QVariant &value);
    DataStore *model() const;

private:
    QPointer<DataStore> m_model;
    QPointer<Document> m_document;
    QString m_keyPath;
    bool m_mergeable = false;
    bool m_skipFirstRedo = true;
};

} // namespace toolbox::qt::model
