/*
 * Redo and undo of a sub-model replacement wrap the kept new or old shared store in a variant and
 * set it at the command's key path through the base class's applyValue.
 */
#include "toolbox/qt/model/commandchangesubmodel.h"

#include "toolbox/qt/model/datastore.h"

namespace toolbox::qt::model {

CommandChangeSubmodel::CommandChangeSubmodel(const QString &text, DataStore *model, const QString &keyPath,
                                             std::shared_ptr<DataStore> oldModel,
                                             std::shared_ptr<DataStore> newModel)
    : CommandModel(text, model, keyPath), m_oldModel(std::move(oldModel)), m_newModel(std::move(newModel))
{ }

void CommandChangeSubmodel::applyRedo()
{
    // The kept shared pointers hold both stores while the command lives, so undo puts back the
    // very same old store.
    applyValue(variantFromSubmodel(m_newModel));
}

void CommandChangeSubmodel::applyUndo()
{
    applyValue(variantFromSubmodel(m_oldModel));
}

} // namespace toolbox::qt::model
