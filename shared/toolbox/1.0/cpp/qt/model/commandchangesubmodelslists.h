#pragma once

#include "toolbox/qt/model/commandmodel.h"

#include <QVariantList>

namespace toolbox::qt::model {

// A change of the items of a sub-models list, keeping the two whole lists (and so their items).
class CommandChangeSubmodelsLists : public CommandModel
{
public:
    CommandChangeSubmodelsLists(const QString &text, DataStore *model, const QVariantList &oldItems,
                                const QVariantList &newItems);

protected:
    void applyRedo() override;
    void applyUndo() override;

private:
    void apply(const QVariantList &items);

    QVariantList m_oldItems;
    QVariantList m_newItems;
};

} // namespace toolbox::qt::model
