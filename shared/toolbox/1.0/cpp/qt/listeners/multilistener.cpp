/*
 * Builds one path listener per path, each with a callback into this object, so a change in any of
 * them emits changed() and then runs the owner's callback, if one is set.
 */
#include "toolbox/qt/listeners/multilistener.h"

#include "toolbox/qt/listeners/listenerbundle.h"

namespace toolbox::qt {

MultiListener::MultiListener(QPointer<QObject> root, const QStringList &paths)
    : m_listeners(listenToEach<PathListener>(root, paths, [this] {
          emit changed();
          if (callback)
              callback();
      }))
{ }

} // namespace toolbox::qt
