#include "qt/listeners/multilistener.h"

namespace toolbox::qt {

MultiListener::MultiListener(QPointer<QObject> root, const QStringList &paths)
{
    for (const QString &path : paths) {
        auto listener = std::make_shared<PathListener>(root, path);
        listener->callback = [this] {
            emit changed();
            if (callback)
                callback();
        };
        m_listeners.push_back(std::move(listener));
    }
}

} // namespace toolbox::qt
