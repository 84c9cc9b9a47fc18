#include "qt/model/animation/timeline.h"

namespace toolbox::qt::model::animation {

Timeline::Timeline(Document *document) : SubmodelsList(document) { }

} // namespace toolbox::qt::model::animation
