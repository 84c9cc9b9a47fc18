#include "toolbox/qt/model/listeners/modelpathlistener.h"

#include "toolbox/qt/boundary/boundary.h"
#include "toolbox/qt/model/datastore.h"

#include <algorithm>

namespace toolbox::qt::model {

PathListener::PathListener(std::shared_ptr<const DataStore> root, const QString &keyPath)
    : m_root(root), m_keyPath(keyPath)
{
    // Nobody can be connected yet; the first resolution still counts as a repair.
    if (rewire())
        notifyChanged();
}

void PathListener::itemPropertyChanged(DataStore *store, const QString &name)
{
    const auto found = std::find_if(m_links.begin(), m_links.end(), [&](const KeyPathLink &link) {
        return link.first == store && link.second == name;
    });
    if (found == m_links.end()) {
        rewireAtBoundary();
        return;
    }
    m_dirty = true;
    if (m_broken == 0)
        reportChange();
    // A change of the watched value itself keeps the links; a change of a link on the way does not.
    if (m_broken == 0 && !m_links.empty())
        m_dirty = store != m_links.back().first;
    rewireAtBoundary();
}

void PathListener::itemModelChanged()
{
    if (m_broken == 0)
        reportChange();
}

void PathListener::notifyChanged()
{
    emit changed();
    if (callback)
        callback();
}

// What a receiver throws is its own fault: it is logged, and the listener goes on following.
void PathListener::reportChange()
{
    catchAtBoundary(
            TOOLBOX_ERROR_HERE, [this] { notifyChanged(); }, Caught::Log);
}

void PathListener::rewireAtBoundary()
{
    bool repaired = false;
    if (!catchAtBoundary(TOOLBOX_ERROR_HERE, [&] { repaired = rewire(); })) {
        m_broken = 1;
        m_dirty = false;
    }
    if (repaired)
        reportChange();
}

bool PathListener::rewire()
{
    if (!m_dirty)
        return false;
    disconnectLinks();
    bool repaired = false;
    if (const auto root = m_root.lock()) {
        const int wasBroken = m_broken;
        bool resolved = false;
        try {
            resolved = resolveKeyPath(const_cast<DataStore *>(root.get()), m_keyPath, m_links);
        } catch (...) {
            // The links found before the failure stay watched, so that a change can repair the path.
            connectLinks();
            throw;
        }
        connectLinks();
        m_broken = resolved ? 0 : 1;
        repaired = wasBroken == 1 && resolved;
    }
    m_dirty = false;
    return repaired;
}

void PathListener::connectLinks()
{
    for (const KeyPathLink &link : m_links) {
        if (link.second == QLatin1String("*"))
            m_connections.push_back(connect(link.first, &DataStore::modelChanged, this,
                                            &PathListener::itemModelChanged, Qt::DirectConnection));
        else
            m_connections.push_back(connect(link.first, &DataStore::dataPropertyChanged, this,
                                            &PathListener::itemPropertyChanged, Qt::DirectConnection));
    }
}

void PathListener::disconnectLinks()
{
    for (const QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    m_links.clear();
}

} // namespace toolbox::qt::model
