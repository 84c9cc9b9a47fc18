/*
 * Implements the attribute change command: the constructor keeps both values, redo and undo hand
 * the new or the old one to the base class's applyValue, and mergeWith folds a later change of the
 * same key path into this command.
 */
#include "toolbox/qt/model/commandchangeattribute.h"

namespace toolbox::qt::model {

CommandChangeAttribute::CommandChangeAttribute(const QString &text, DataStore *model, const QString &keyPath,
                                               const QVariant &oldValue, const QVariant &newValue)
    : CommandModel(text, model, keyPath), m_oldValue(oldValue), m_newValue(newValue)
{ }

// Equal key paths from two different top-most stores name two different values.
bool CommandChangeAttribute::mergeWith(const QUndoCommand *other)
{
    const auto *change = dynamic_cast<const CommandChangeAttribute *>(other);
    if (!change || !isMergeable() || !change->isMergeable() || model() != change->model()
        || keyPath() != change->keyPath())
        return false;
    // Only the new value is taken, so m_oldValue stays the value before the first change. For
    // example, merging 1→2 with 2→3 gives one command whose undo returns to 1.
    m_newValue = change->m_newValue;
    return true;
}

void CommandChangeAttribute::applyRedo()
{
    applyValue(m_newValue);
}

void CommandChangeAttribute::applyUndo()
{
    applyValue(m_oldValue);
}

} // namespace toolbox::qt::model
