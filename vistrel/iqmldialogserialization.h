#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// What a QmlDialog's presenter implements to keep the dialog's geometry between runs. The dialog
// finds it with qobject_cast, so the implementing class lists it in Q_INTERFACES. GUI thread only.
class IQmlDialogSerialization
{
public:
    virtual ~IQmlDialogSerialization() = default;

    // The value stored under key, or defaultValue when there is none.
    virtual QVariant load(const QString &key, const QVariant &defaultValue) = 0;
    virtual void save(const QString &key, const QVariant &value) = 0;
    // Called after every attempt to restore the geometry, whether or not one was stored.
    virtual void geometryRestored() = 0;
};

#define IQmlDialogSerialization_iid "com.quillmoor.vistrel.IQmlDialogSerialization"
Q_DECLARE_INTERFACE(IQmlDialogSerialization, IQmlDialogSerialization_iid)
