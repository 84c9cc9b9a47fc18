#pragma once

#include "toolbox/qt/model/commandmodel.h"

#include <memory>

namespace toolbox::qt::model {

// The replacement of the sub-model held by a sub-model property; keeps both sub-models alive.
class CommandChangeSubmodel : public CommandModel
{
public:
    CommandChangeSubmodel(const QString &text, DataStore *model, const QString &keyPath,
                          std::shared_ptr<DataStore> oldModel, std::shared_ptr<DataStore> newModel);

protected:
    void applyRedo() override;
    void applyUndo() override;

private:
    std::shared_ptr<DataStore> m_oldModel;
    std::shared_ptr<DataStore> m_newModel;
};

} // namespace toolbox::qt::model
