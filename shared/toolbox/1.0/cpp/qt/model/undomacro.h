#pragma once

#include <QPointer>
#include <QString>
#include <QUndoStack>

namespace toolbox::qt::model {

class Document;

// One undo macro for a scope: opened by the constructor when the document records undo, closed by
// the destructor only when this guard opened it, also when an exception leaves the scope. An open
// macro would swallow every later command.
class UndoMacro
{
public:
    UndoMacro(Document *document, const QString &text);
    ~UndoMacro();
    UndoMacro(const UndoMacro &) = delete;
    UndoMacro &operator=(const UndoMacro &) = delete;

private:
    QPointer<QUndoStack> m_stack;
};

} // namespace toolbox::qt::model
