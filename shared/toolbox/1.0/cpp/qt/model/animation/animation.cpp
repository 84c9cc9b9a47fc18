#include "qt/model/animation/animation.h"

#include "error/exception.h"
#include "qt/boundary/boundary.h"
#include "qt/model/accesspoint.h"
#include "qt/model/animation/interpolatorregistry.h"
#include "qt/model/document.h"

#include <algorithm>
#include <numeric>

namespace toolbox::qt::model::animation {

namespace {

const QString keyPathName = QStringLiteral("keyPath");
const QString interpolatorName = QStringLiteral("interpolator");
const QString itemsName = QStringLiteral("items");

} // namespace

Animation::Animation(Document *doc, QString keyPath) : SubmodelsList(doc)
{
    registerProperty("keyPath", QVariant(keyPath));
    registerProperty("interpolator", QVariant(QString()));
}

Animation::Animation(Document *doc) : Animation(doc, QString()) { }

QString Animation::keyPath()
{
    return dataProperty(keyPathName).toString();
}

void Animation::setKeyPath(const QString &keyPath)
{
    catchAtBoundary(TOOLBOX_ERROR_HERE, [&] {
        if (keyPath != this->keyPath())
            setDataProperty(keyPathName, keyPath);
    });
}

QString Animation::interpolator()
{
    return dataProperty(interpolatorName).toString();
}

void Animation::setInterpolator(const QString &name)
{
    catchAtBoundary(TOOLBOX_ERROR_HERE, [&] {
        if (name != interpolator())
            setDataProperty(interpolatorName, name);
    });
}

std::shared_ptr<IKeyInterpolator> Animation::interpolatorObject()
{
    if (m_interpolator)
        return m_interpolator;
    const std::string name = interpolator().toStdString();
    const int type = access_point(document()->model().get(), keyPath()).type();
    m_interpolator = findInterpolator(type, name);
    if (!m_interpolator) {
        throw error::exception("Failed to find interpolator named " + name
                               + " while loading Animation object.");
    }
    return m_interpolator;
}

void Animation::setInterpolatorObject(std::shared_ptr<IKeyInterpolator> interpolator)
{
    if (interpolator == m_interpolator)
        return;
    // Renaming drops the cache, so the object is kept afterwards.
    setInterpolator(QString::fromStdString(interpolator->name()));
    m_interpolator = std::move(interpolator);
}

QVariant Animation::valueAt(time_t t)
{
    const auto after = std::upper_bound(m_sortedTimes.begin(), m_sortedTimes.end(), t);
    const std::size_t afterIndex = after - m_sortedTimes.begin();
    QVariant before;
    time_t beforeTime = 0;
    if (afterIndex == 0) {
        before = access_point(document()->model().get(), keyPath()).value();
    } else {
        before = m_sortedKeys[afterIndex - 1]->value();
        beforeTime = m_sortedTimes[afterIndex - 1];
    }
    if (afterIndex == m_sortedKeys.size())
        return before;
    const QVariant afterValue = m_sortedKeys[afterIndex]->value();
    if (!afterValue.isValid() || before == afterValue)
        return before;
    const time_t afterTime = m_sortedTimes[afterIndex];
    const double fraction = double(time_t(t - beforeTime)) / double(time_t(afterTime - beforeTime));
    return interpolatorObject()->interpolate(before, afterValue, fraction);
}

void Animation::addKey(time_t t, const QVariant &value)
{
    auto key = std::make_shared<Key>(document());
    {
        const auto silenced = silenceDocument();
        if (document())
            document()->registerStore(key);
        if (t != key->time())
            key->setDataProperty(QStringLiteral("time"), QVariant(t));
        key->setValue(value);
    }
    appendItem(key);
}

bool Animation::removeKey(time_t t)
{
    const QList<QObject *> list = items();
    for (int i = 0; i < list.size(); ++i) {
        auto *key = qobject_cast<Key *>(list.at(i));
        if (key && key->time() == t) {
            erase(i);
            return true;
        }
    }
    return false;
}

std::vector<std::shared_ptr<Key>> Animation::keys()
{
    std::vector<std::shared_ptr<Key>> result;
    for (const QVariant &element : itemsList()) {
        if (auto key = std::dynamic_pointer_cast<Key>(submodelFromVariant(element)))
            result.push_back(std::move(key));
    }
    return result;
}

void Animation::notifyPropertyChanged(const QString &name)
{
    SubmodelsList::notifyPropertyChanged(name);
    if (name == interpolatorName)
        m_interpolator.reset();
    else if (name == itemsName)
        sortKeys();
}

bool Animation::acceptsItem(std::shared_ptr<DataStore> item)
{
    return qobject_cast<Key *>(item.get()) != nullptr;
}

// Keys of equal time keep their list order. A key whose time changes is put in its place again.
void Animation::sortKeys()
{
    for (const QMetaObject::Connection &connection : m_keyConnections)
        disconnect(connection);
    m_keyConnections.clear();
    m_sortedKeys.clear();
    for (QObject *object : items()) {
        if (auto *key = qobject_cast<Key *>(object)) {
            m_sortedKeys.push_back(key);
            m_keyConnections.push_back(connect(key, &Key::timeChanged, this, &Animation::sortKeys));
        }
    }
    std::vector<time_t> times(m_sortedKeys.size());
    std::transform(m_sortedKeys.begin(), m_sortedKeys.end(), times.begin(),
                   [](Key *key) { return key->time(); });
    std::vector<std::size_t> order(m_sortedKeys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return times[a] < times[b]; });
    std::vector<Key *> keys(order.size());
    m_sortedTimes.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        keys[i] = m_sortedKeys[order[i]];
        m_sortedTimes[i] = times[order[i]];
    }
    m_sortedKeys = std::move(keys);
}

std::unique_ptr<Document::ISilencer> Animation::silenceDocument()
{
    return document() ? document()->silence() : nullptr;
}

} // namespace toolbox::qt::model::animation
