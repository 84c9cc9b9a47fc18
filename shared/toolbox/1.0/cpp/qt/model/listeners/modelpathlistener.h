#pragma once

#include "toolbox/qt/model/keypath.h"

#include <QObject>

#include <functional>
#include <list>
#include <memory>

namespace toolbox::qt::model {

class DataStore;

// Watches one key path inside a tree of stores from a root store (see keypath.h) and emits changed()
// whenever the value at its end changes, or a store on the way is replaced. A last component "*"
// watches every change of the store reached. Not the listener of plain Qt property paths
// (toolbox::qt::PathListener): this one follows data properties and sub-models.
//
// While the key path does not resolve the listener is broken and reports nothing but the repair,
// with one changed(). The constructor throws what the resolution throws. Inside a notification, an
// error of the resolution marks the listener broken, keeps the links found so far connected so that
// a later change can repair it, and is raised as an error event; an exception thrown by a receiver of
// changed() is logged. Nothing unwinds into the store that notified.
//
// The root is held weakly. Threads: that of the stores; every connection is direct.
class PathListener : public QObject
{
    Q_OBJECT

public:
    PathListener(std::shared_ptr<const DataStore> root, const QString &keyPath);

    bool isBroken() const { return m_broken != 0; }

    // Called right after each changed(); set by the owner.
    std::function<void()> callback;

signals:
    void changed();

private slots:
    void itemPropertyChanged(toolbox::qt::model::DataStore *, const QString &name);
    void itemModelChanged();

private:
    void notifyChanged();
    void reportChange();
    void rewireAtBoundary();
    // Whether the rewiring repaired a broken key path.
    bool rewire();
    void connectLinks();
    void disconnectLinks();

    std::weak_ptr<const DataStore> m_root;
    QString m_keyPath;
    int m_broken = 1;
    bool m_dirty = true;
    KeyPathLinks m_links;
    std::list<QMetaObject::Connection> m_connections;
};

} // namespace toolbox::qt::model
