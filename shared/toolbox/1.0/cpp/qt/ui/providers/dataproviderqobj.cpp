/*
 * Provides one Qt property of a QObject, found by name through its meta-object. The constructor
 * checks that the property exists and has a NOTIFY signal, then connects that signal straight to
 * this provider's valueChanged(). Reads and writes go through QObject::property() and
 * setProperty() with the key.
 */
#include "toolbox/qt/ui/providers/dataproviderqobj.h"

#include "toolbox/error/exception.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace toolbox::qt::ui {

DataProviderQObj::DataProviderQObj(QObject *object, const QString &propertyName)
    : DataProviderBase(object, propertyName, QVariantMap())
{
    if (!object)
        return;
    const QMetaObject *meta = object->metaObject();
    const int propertyIndex
            = meta->indexOfProperty(QMetaObject::normalizedSignature(propertyName.toLocal8Bit().constData()));
    if (propertyIndex < 0)
        throw error::exception("Wrong property name");
    // For a property without NOTIFY the notify method is invalid, its signature is empty and the
    // lookup below gives -1.
    const QByteArray notifySignature = meta->property(propertyIndex).notifySignal().methodSignature();
    const int signalIndex
            = meta->indexOfSignal(QMetaObject::normalizedSignature(notifySignature.constData()));
    if (signalIndex < 0)
        throw error::exception("Wrong method name");
    const int ownSignal = metaObject()->indexOfSignal(QMetaObject::normalizedSignature("valueChanged()"));
    // Signal-to-signal connection by meta-method, since the notify signal is known only at run
    // time.
    connect(object, meta->method(signalIndex), this, metaObject()->method(ownSignal));
}

QVariant DataProviderQObj::readValue() const
{
    // Unlike value(), a direct read while detached answers an invalid variant.
    if (isDetached())
        return QVariant();
    return object()->property(key().toLatin1().constData());
}

void DataProviderQObj::writeValue(const QVariant &value)
{
    if (isDetached())
        return;
    object()->setProperty(key().toLatin1().constData(), value);
}

} // namespace toolbox::qt::ui
