#pragma once

#include "toolbox/qt/ui/providers/datatransformer.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <memory>

namespace toolbox::qt::ui {

// One value of an object, shown to the user interface with its units, display precision, edit step
// and scale. A paper length is shown as a number in the application's current units; a change of
// those units refreshes the provider. Until its owner calls initialize(), values pass unchanged.
//
// The options map may set "precision" (2), "step" (1.0) and "scale" (1.0); keys are case-sensitive.
// When the bound object is destroyed the provider is detached: value reads as 0 and writes do nothing.
//
// The property accessors are where QML calls in: what a read or write throws stops there and is
// raised as an error event. readValue() and writeValue() are for C++ callers and throw.
// Threads: used on the thread it lives on.
class DataProviderBase : public QObject
{
    Q_OBJECT
    // The value as the user interface sees it.
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
    // The name of the current unit for a paper length, else "??".
    Q_PROPERTY(QString units READ units NOTIFY unitsChanged)
    // Decimals to show; one more for centimetres and inches.
    Q_PROPERTY(int precision READ precision NOTIFY precisionChanged)
    // The edit step; a tenth of it for centimetres and inches.
    Q_PROPERTY(double step READ step NOTIFY stepChanged)
    // The display scale given in the options.
    Q_PROPERTY(double scale READ scale CONSTANT)

public:
    QVariant value() const;
    // Emits nothing itself: valueChanged() follows from the bound object's own notification.
    void setValue(const QVariant &value);
    QString units() const;
    int precision() const;
    double step() const;
    double scale() const;

    virtual QVariant toUi(const QVariant &value) const;
    virtual QVariant fromUi(const QVariant &value) const;
    virtual QVariant readValue() const = 0;
    virtual void writeValue(const QVariant &value) = 0;
    // Looks once at the value: a paper length is shown in the current units from then on.
    virtual void initialize();

signals:
    void valueChanged();
    void unitsChanged();
    void precisionChanged();
    void stepChanged();

protected slots:
    void onSystemUnitsChanged();

protected:
    DataProviderBase(QObject *object, const QString &key, const QVariantMap &options);

    bool isDetached() const { return m_object.isNull(); }
    // Lets go of the object: the provider answers as if the object were gone.
    void detach() { m_object.clear(); }
    QObject *object() const { return m_object.data(); }
    const QString &key() const { return m_key; }

private:
    bool showsTenths() const;

    bool m_initialized = false;
    QPointer<QObject> m_object;
    QString m_key;
    bool m_unitValue = false;
    std::shared_ptr<DataTransformer> m_transformer;
    int m_precision = 2;
    double m_step = 1.0;
    double m_scale = 1.0;
};

} // namespace toolbox::qt::ui
