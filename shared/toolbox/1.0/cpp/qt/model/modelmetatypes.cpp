#include "qt/model/modelmetatypes.h"

#include "paper/paperlength.h"
#include "qt/model/animation/timeline.h"
#include "qt/model/blob.h"
#include "qt/model/document.h"

namespace toolbox::qt::model {

void registerModelMetaTypes()
{
    static const bool registered = [] {
        paper::registerMetaTypes();
        qRegisterMetaType<DataStore *>();
        qRegisterMetaType<SubmodelsList *>();
        qRegisterMetaType<Blob *>();
        qRegisterMetaType<animation::Timeline *>();
        qRegisterMetaType<Document *>();
        qRegisterMetaType<std::shared_ptr<DataStore>>("std::shared_ptr<toolbox::qt::model::DataStore>");
        QMetaType::registerEqualsComparator<std::shared_ptr<DataStore>>();
        qRegisterMetaType<QList<QObject *>>();
        qRegisterMetaType<UndoStackPtr>("UndoStackPtr");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace toolbox::qt::model
