#include "toolbox/qt/model/animation/key.h"

#include "toolbox/qt/boundary/boundary.h"

namespace toolbox::qt::model::animation {

namespace {

const QString timeName = QStringLiteral("time");
const QString valueName = QStringLiteral("value");

} // namespace

Key::Key(Document *doc) : DataStore(doc)
{
    // The time property is found by its type's name when it is registered below.
    static const int timeType = qRegisterMetaType<time_t>("toolbox::qt::model::animation::time_t");
    Q_UNUSED(timeType);
    registerProperty("time", QVariant(0.0));
    registerProperty("value", QVariant());
}

time_t Key::time()
{
    return dataProperty(timeName).toUInt();
}

void Key::setTime(time_t time)
{
    catchAtBoundary(TOOLBOX_ERROR_HERE, [&] {
        if (time != this->time())
            setDataProperty(timeName, QVariant(time));
    });
}

QVariant Key::value()
{
    const QVariant &stored = dataProperty(valueName);
    if (stored.userType() == QMetaType::QVariant)
        return stored.value<QVariant>();
    return stored;
}

void Key::setValue(const QVariant &value)
{
    catchAtBoundary(TOOLBOX_ERROR_HERE, [&] {
        if (value != this->value())
            setDataProperty(valueName, value);
    });
}

// The value is kept exactly as given: no conversion to the registered type, no bounds, no undo
// command, and every write counts as a change.
bool Key::assignProperty(const QString &name, sDataPropertyInfo &info, const QVariant &value)
{
    if (name != valueName)
        return DataStore::assignProperty(name, info, value);
    info.value = value;
    return true;
}

} // namespace toolbox::qt::model::animation
