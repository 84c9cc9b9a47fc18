#pragma once

#include "toolbox/qt/model/datastore.h"

namespace toolbox::qt::model::animation {

// A point in time on an animation, in the animation's own time units.
using time_t = unsigned int;

// One key of an animation: a time and the value the animated property has then. The value is stored
// exactly as given, of any type, and is never recorded for undo; every write of it notifies.
//
// The property setters are where QML writes: what they throw stops there and is raised as an error
// event. Threads: that of its document.
class Key : public DataStore
{
    Q_OBJECT
    // When the key lies on the animation.
    Q_PROPERTY(toolbox::qt::model::animation::time_t time READ time WRITE setTime NOTIFY timeChanged)
    // The animated property's value at that time.
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)

public:
    Q_INVOKABLE explicit Key(toolbox::qt::model::Document *doc);

    time_t time();
    void setTime(time_t time);
    QVariant value();
    void setValue(const QVariant &value);

signals:
    void timeChanged();
    void valueChanged();

protected:
    bool assignProperty(const QString &name, sDataPropertyInfo &info, const QVariant &value) override;
};

} // namespace toolbox::qt::model::animation
