/*
 * Builds one path listener per key path from a single root; any change one of them reports becomes
 * changed() here, then the callback.
 */
#include "toolbox/qt/model/listeners/modelmultilistener.h"

#include "toolbox/qt/listeners/listenerbundle.h"

namespace toolbox::qt::model {

MultiListener::MultiListener(std::shared_ptr<const DataStore> root, const QStringList &paths)
    : m_listeners(listenToEach<PathListener>(root, paths, [this] {
          emit changed();
          if (callback)
              callback();
      }))
{ }

} // namespace toolbox::qt::model
