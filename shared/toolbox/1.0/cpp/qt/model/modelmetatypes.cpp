/*
 * Registers the model's meta types through a function-local static, so the registrations run once
 * per process.
 */
#include "toolbox/qt/model/modelmetatypes.h"

#include "toolbox/paper/paperlength.h"
#include "toolbox/qt/model/animation/timeline.h"
#include "toolbox/qt/model/blob.h"
#include "toolbox/qt/model/document.h"

namespace toolbox::qt::model {

void registerModelMetaTypes()
{
    // The standard runs this initialiser only once, also when several threads call at the same
    // time.
    static const bool registered = [] {
        paper::registerMetaTypes();
        qRegisterMetaType<DataStore *>();
        qRegisterMetaType<SubmodelsList *>();
        qRegisterMetaType<Blob *>();
        qRegisterMetaType<animation::Timeline *>();
        qRegisterMetaType<Document *>();
        qRegisterMetaType<std::shared_ptr<DataStore>>("std::shared_ptr<toolbox::qt::model::DataStore>");
        // Lets QVariant equality compare held sub-model pointers; SubmodelsList relies on it to
        // spot an unchanged list.
        QMetaType::registerEqualsComparator<std::shared_ptr<DataStore>>();
        qRegisterMetaType<QList<QObject *>>();
        qRegisterMetaType<UndoStackPtr>("UndoStackPtr");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace toolbox::qt::model
