#include "toolbox/qt/listeners/pathlistener.h"

#include "toolbox/error/exception.h"
#include "toolbox/qt/boundary/boundary.h"
#include "toolbox/system/stringconversions.h"

#include <QDebug>
#include <QMetaProperty>

namespace toolbox::qt {

namespace {

[[noreturn]] void fail(const char *text, const QObject *object, const QString &part)
{
    throw error::exception(
            toUtf8StdString(QString::fromLatin1(text).arg(object->metaObject()->className(), part)));
}

// The object an intermediate property holds; a value that is no object pointer is an error.
QObject *heldObject(const QVariant &value, const QObject *owner, const QString &part)
{
    if (QMetaType::typeFlags(value.userType()) & QMetaType::PointerToQObject)
        return *static_cast<QObject *const *>(value.constData());
    if (!value.canConvert<QObject *>()) {
        fail("To use toolbox::qt::PathListener every property except the last one must be QObject*, issue = "
             "{%1, %2}",
             owner, part);
    }
    return value.value<QObject *>();
}

void listOwnProperties(const QMetaObject *meta)
{
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        qDebug("%s", meta->property(i).name());
}

} // namespace

PathListener::PathListener(QPointer<QObject> root, const QString &path)
    : m_root(std::move(root)), m_path(path)
{
    rewire();
}

void PathListener::notifyChanged()
{
    emit changed();
    if (callback)
        callback();
}

// Qt leaves an exception that unwinds through signal delivery undefined, so nothing leaves here.
// Only the listener's own walk is a fault of the listener; what the receivers of changed() throw
// is theirs, and must neither break the listener nor stop it from following a replaced object.
void PathListener::shotsFired()
{
    const bool wasResolved = m_broken == 0;
    // A change of the final property alone keeps the links; any change before it may have replaced
    // an object on the path.
    m_dirty = !wasResolved || sender() != m_finalOwner.data();
    bool repaired = false;
    if (!catchAtBoundary(TOOLBOX_ERROR_HERE, [&] { repaired = rewire(); })) {
        m_broken = 1;
        m_dirty = false;
    }
    if (wasResolved || repaired)
        catchAtBoundary(
                TOOLBOX_ERROR_HERE, [this] { notifyChanged(); }, Caught::Log);
}

// Walks the path again when it may have changed; true when that repaired a broken path.
bool PathListener::rewire()
{
    if (!m_dirty)
        return false;
    for (const QMetaObject::Connection &connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    bool repaired = false;
    if (m_root) {
        const int wasBroken = m_broken;
        m_broken = walk() ? 0 : 1;
        repaired = wasBroken == 1 && m_broken == 0;
    }
    m_dirty = false;
    return repaired;
}

bool PathListener::walk()
{
    static const QMetaMethod receiver = staticMetaObject.method(staticMetaObject.indexOfSlot("shotsFired()"));
    const QStringList parts = m_path.split('.', Qt::KeepEmptyParts);
    QObject *current = m_root.data();
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts.at(i);
        if (!current)
            return false;
        const QMetaObject *meta = current->metaObject();
        const int index = meta->indexOfProperty(part.toLocal8Bit().constData());
        if (index < 0) {
            listOwnProperties(meta);
            return false;
        }
        const QMetaProperty property = meta->property(index);
        if (property.hasNotifySignal()) {
            const QMetaObject::Connection connection
                    = connect(current, property.notifySignal(), this, receiver, Qt::DirectConnection);
            if (!connection)
                fail("Failed to connect signals inside toolbox::qt::PathListener, issue on {%1, %2}", current,
                     part);
            m_connections.push_back(connection);
        }
        if (i == parts.size() - 1) {
            m_finalOwner = current;
            break;
        }
        current = heldObject(property.read(current), current, part);
    }
    return true;
}

} // namespace toolbox::qt
