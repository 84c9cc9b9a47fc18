/*
 * Keeps the keys of one animated property as submodel items and, beside them, sorted copies of
 * their times and values for valueAt to search. sortKeys rebuilds those copies when the items list
 * or any key's time changes; a key's value change updates only its own slot. valueAt finds the
 * first key after t through the block index, then blends from the key before it, or from the
 * model's current value, using the interpolator found by the property's type and the stored name
 * and cached until the name changes.
 */
#include "toolbox/qt/model/animation/animation.h"

#include "toolbox/error/exception.h"
#include "toolbox/qt/boundary/boundary.h"
#include "toolbox/qt/model/accesspoint.h"
#include "toolbox/qt/model/animation/interpolatorregistry.h"
#include "toolbox/qt/model/document.h"

#include <algorithm>
#include <numeric>

namespace toolbox::qt::model::animation {

namespace {

const QString keyPathName = QStringLiteral("keyPath");
const QString interpolatorName = QStringLiteral("interpolator");
const QString itemsName = QStringLiteral("items");
const std::size_t blockSize = 16;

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
    // Each cache miss resolves the key path again from the document's root model, so a path that
    // no longer resolves throws here.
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
    const std::size_t afterIndex = firstKeyAfter(t);
    QVariant before;
    time_t beforeTime = 0;
    if (afterIndex == 0) {
        before = access_point(document()->model().get(), keyPath()).value();
    } else {
        // Example: keys at 10 with value 0 and at 20 with value 100; at t = 15 afterIndex is 1, so
        // the blend runs from 0 at 10 to 100 at 20 with fraction 0.5.
        before = m_sortedValues[afterIndex - 1];
        beforeTime = m_sortedTimes[afterIndex - 1];
    }
    // At or after the last key (t = 20 or t = 25 above) afterIndex equals the size and the last
    // key's value is returned.
    if (afterIndex == m_sortedValues.size())
        return before;
    const QVariant &afterValue = m_sortedValues[afterIndex];
    // An invalid next value, or one equal to the start, is returned without a blend, so no
    // interpolator is looked up.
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
        // Registration, time and value are written while the document is silenced, leaving
        // appendItem as the only recorded write.
        const auto silenced = silenceDocument();
        if (document())
            document()->registerStore(key);
        // A new key's time reads as 0, so t = 0 needs no write.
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
    // The base class reacts first; then a renamed interpolator drops the cache and a changed items
    // list rebuilds the sorted copies.
    if (name == interpolatorName)
        m_interpolator.reset();
    else if (name == itemsName)
        sortKeys();
}

bool Animation::acceptsItem(std::shared_ptr<DataStore> item)
{
    return qobject_cast<Key *>(item.get()) != nullptr;
}

// Keys of equal time keep their list order.
void Animation::sortKeys()
{
    // Old connections are dropped first, since each sort connects every key again with its new
    // position.
    for (const QMetaObject::Connection &connection : m_keyConnections)
        disconnect(connection);
    m_keyConnections.clear();
    std::vector<Key *> keys;
    for (QObject *object : items()) {
        if (auto *key = qobject_cast<Key *>(object))
            keys.push_back(key);
    }
    std::vector<time_t> times(keys.size());
    std::transform(keys.begin(), keys.end(), times.begin(), [](Key *key) { return key->time(); });
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Indices are sorted stably rather than keys: times 30, 10, 30 give order 1, 0, 2, keeping the
    // two 30s in list order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return times[a] < times[b]; });
    m_sortedKeys.resize(order.size());
    m_sortedTimes.resize(order.size());
    m_sortedValues.resize(order.size());
    m_blockTimes.clear();
    for (std::size_t i = 0; i < order.size(); ++i) {
        Key *key = keys[order[i]];
        m_sortedKeys[i] = key;
        m_sortedTimes[i] = times[order[i]];
        m_sortedValues[i] = key->value();
        // Holds the times at sorted positions 0, 16, 32 and so on.
        if (i % blockSize == 0)
            m_blockTimes.push_back(m_sortedTimes[i]);
        m_keyConnections.push_back(connect(key, &Key::timeChanged, this, &Animation::sortKeys));
        m_keyConnections.push_back(
                connect(key, &Key::valueChanged, this, [this, key, i] { m_sortedValues[i] = key->value(); }));
    }
}

std::size_t Animation::firstKeyAfter(time_t t) const
{
    // The first block that starts later than t; the answer lies in the block before it.
    const std::size_t block
            = std::upper_bound(m_blockTimes.begin(), m_blockTimes.end(), t) - m_blockTimes.begin();
    // No block starts at or before t, or there are no keys, so no key is at or before t and the
    // answer is 0.
    if (block == 0)
        return 0;
    const auto first = m_sortedTimes.begin() + (block - 1) * blockSize;
    const auto last = m_sortedTimes.begin() + std::min(block * blockSize, m_sortedTimes.size());
    // Example: with 40 keys and t between the times at 16 and 32, block is 2 and the search covers
    // positions 16 to 31; when t is not earlier than any of them the result is 32, whose time is
    // later than t.
    return std::upper_bound(first, last, t) - m_sortedTimes.begin();
}

std::unique_ptr<Document::ISilencer> Animation::silenceDocument()
{
    return document() ? document()->silence() : nullptr;
}

} // namespace toolbox::qt::model::animation
