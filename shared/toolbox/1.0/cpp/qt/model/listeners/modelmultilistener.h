#pragma once

#include "toolbox/qt/model/listeners/modelpathlistener.h"

#include <QStringList>

namespace toolbox::qt::model {

// One key-path listener per path from the same root; each change reported by any of them is one
// changed() of the whole. Owns its path listeners; the constructor throws what theirs throw.
// Threads: that of the stores.
class MultiListener : public QObject
{
    Q_OBJECT

public:
    MultiListener(std::shared_ptr<const DataStore> root, const QStringList &paths);

    // Called right after each changed(); set by the owner.
    std::function<void()> callback;

signals:
    void changed();

private:
    std::list<std::shared_ptr<PathListener>> m_listeners;
};

} // namespace toolbox::qt::model
