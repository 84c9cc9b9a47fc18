#pragma once

#include <QSharedPointer>
#include <QUndoStack>

namespace toolbox::qt::model {

// How documents share their undo stack; the type name "UndoStackPtr" is what a document class's
// invokable constructor is found by.
using UndoStackPtr = QSharedPointer<QUndoStack>;

} // namespace toolbox::qt::model
