#pragma once

#include "toolbox/qt/listeners/pathlistener.h"

#include <QStringList>

#include <memory>

namespace toolbox::qt {

// One path listener per path from the same root; a change reported by any of them is one changed()
// of the whole. Owns its path listeners. Same thread rules as PathListener; the constructor throws
// what a path listener's constructor throws.
class MultiListener : public QObject
{
    Q_OBJECT

public:
    MultiListener(QPointer<QObject> root, const QStringList &paths);

    // Called right after each changed(); set by the owner.
    std::function<void()> callback;

signals:
    void changed();

private:
    std::list<std::shared_ptr<PathListener>> m_listeners;
};

} // namespace toolbox::qt
