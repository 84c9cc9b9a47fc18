#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <list>

namespace toolbox::qt {

// Watches a dotted path of Qt properties from a root object ("a.b.c": property a of the root, b of
// the object held in a, c of the object held in b) and emits changed() whenever something along it
// changes, an intermediate object included. It connects to the NOTIFY signal of every property on the
// path and walks the path again whenever an intermediate object may have been replaced.
//
// While the path does not resolve (a missing property or a null object on it) the listener is broken:
// it reports nothing but the repair. The constructor throws toolbox::error::exception when a NOTIFY
// signal cannot be connected or an intermediate property does not hold a QObject*; the same fault met
// later, inside a notification, marks the listener broken, keeps the links found so far connected so a
// later change can repair it, and raises an error event instead.
//
// Threads: the connections are direct; listener, root and the objects on the path live in one thread.
class PathListener : public QObject
{
    Q_OBJECT

public:
    PathListener(QPointer<QObject> root, const QString &path);

    bool isBroken() const { return m_broken != 0; }
    // Emits changed(), then calls the callback when one is set.
    void notifyChanged();

    // Called right after each changed(); set by the owner.
    std::function<void()> callback;

signals:
    void changed();

private slots:
    // Receives every NOTIFY signal on the path.
    void shotsFired();

private:
    bool rewire();
    bool walk();

    QPointer<QObject> m_root;
    QString m_path;
    int m_broken = 1;
    bool m_dirty = true;
    std::list<QMetaObject::Connection> m_connections;
    // The object holding the final property after the last successful walk.
    QPointer<QObject> m_finalOwner;
};

} // namespace toolbox::qt
