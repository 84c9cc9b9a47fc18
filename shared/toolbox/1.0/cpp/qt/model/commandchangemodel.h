#pragma once

#include "toolbox/qt/model/commandchangesubmodel.h"

namespace toolbox::qt::model {

// The replacement of a whole model held at a key path: the same change as a sub-model's, under its
// own name.
class CommandChangeModel : public CommandChangeSubmodel
{
public:
    using CommandChangeSubmodel::CommandChangeSubmodel;
};

} // namespace toolbox::qt::model
