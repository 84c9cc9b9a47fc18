/*
 * Redo and undo set the whole item list of the sub-models list the command was made for, with
 * recording off. The key path is empty, so the command works on its own model directly.
 */
#include "toolbox/qt/model/commandchangesubmodelslists.h"

#include "toolbox/qt/model/submodelslist.h"

namespace toolbox::qt::model {

CommandChangeSubmodelsLists::CommandChangeSubmodelsLists(const QString &text, DataStore *model,
                                                         const QVariantList &oldItems,
                                                         const QVariantList &newItems)
    : CommandModel(text, model, QString()), m_oldItems(oldItems), m_newItems(newItems)
{ }

void CommandChangeSubmodelsLists::applyRedo()
{
    apply(m_newItems);
}

void CommandChangeSubmodelsLists::applyUndo()
{
    apply(m_oldItems);
}

void CommandChangeSubmodelsLists::apply(const QVariantList &items)
{
    // applySilenced runs this lambda only while model and document still live, so model() is not
    // null here.
    applySilenced([&] { qobject_cast<SubmodelsList *>(model())->setItemsList(items); });
}

} // namespace toolbox::qt::model
