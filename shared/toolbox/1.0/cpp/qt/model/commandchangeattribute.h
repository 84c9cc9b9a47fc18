#pragma once

#include "toolbox/qt/model/commandmodel.h"

#include <QVariant>

namespace toolbox::qt::model {

// The change of an ordinary property. Consecutive mergeable changes of one key path of one top-most
// store collapse into one command that returns to the value before the first.
class CommandChangeAttribute : public CommandModel
{
public:
    CommandChangeAttribute(const QString &text, DataStore *model, const QString &keyPath,
                           const QVariant &oldValue, const QVariant &newValue);

    int id() const override { return 0; }
    bool mergeWith(const QUndoCommand *other) override;

protected:
    void applyRedo() override;
    void applyUndo() override;

private:
    QVariant m_oldValue;
    QVariant m_newValue;
};

} // namespace toolbox::qt::model
