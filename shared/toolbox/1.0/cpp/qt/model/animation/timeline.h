#pragma once

#include "qt/model/submodelslist.h"

namespace toolbox::qt::model::animation {

// The list of a document's animations; every document makes one. Threads: that of its document.
class Timeline : public SubmodelsList
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit Timeline(toolbox::qt::model::Document *document);
};

} // namespace toolbox::qt::model::animation
