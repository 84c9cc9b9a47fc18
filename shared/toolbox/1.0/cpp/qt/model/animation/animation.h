#pragma once

#include "toolbox/qt/model/animation/ikeyinterpolator.h"
#include "toolbox/qt/model/animation/key.h"
#include "toolbox/qt/model/document.h"
#include "toolbox/qt/model/submodelslist.h"

#include <memory>
#include <vector>

namespace toolbox::qt::model::animation {

// The keys of one animated property, named by its key path from the document's root model, and the
// name of the interpolator that blends between them (empty: the default of the property's type).
// The items are Keys; they are also kept in ascending time (keys of equal time in list order), so the
// value at a time is found by a binary search. A key whose time or value changes is put in its place
// again.
//
// Threads: that of its document.
class Animation : public SubmodelsList
{
    Q_OBJECT
    // The key path of the animated property from the document's root model.
    Q_PROPERTY(QString keyPath READ keyPath WRITE setKeyPath NOTIFY keyPathChanged)
    // The interpolator's name; empty for the default of the property's type.
    Q_PROPERTY(QString interpolator READ interpolator WRITE setInterpolator NOTIFY interpolatorChanged)

public:
    Q_INVOKABLE Animation(toolbox::qt::model::Document *doc, QString keyPath);
    Q_INVOKABLE explicit Animation(toolbox::qt::model::Document *doc);

    QString keyPath();
    void setKeyPath(const QString &keyPath);
    QString interpolator();
    void setInterpolator(const QString &name);

    // The interpolator found by type and name, cached until the name changes. Throws
    // toolbox::error::exception when the registry has none, and the key path's errors.
    std::shared_ptr<IKeyInterpolator> interpolatorObject();
    // Names the animation after the interpolator and keeps it.
    void setInterpolatorObject(std::shared_ptr<IKeyInterpolator> interpolator);

    // The property's value at time t: blended between the keys around t; before the first key from
    // the model's current value (taken as the value at time 0); from the last key on, its value.
    QVariant valueAt(time_t t);
    // Appends a new key; only the append is recorded for undo.
    void addKey(time_t t, const QVariant &value);
    // Erases the first key, in list order, at time t; false when there is none.
    bool removeKey(time_t t);
    std::vector<std::shared_ptr<Key>> keys();

    void notifyPropertyChanged(const QString &name) override;
    bool acceptsItem(std::shared_ptr<DataStore> item) override;

signals:
    void keyPathChanged(QPrivateSignal);
    void interpolatorChanged(QPrivateSignal);

private:
    void sortKeys();
    // The position of the first sorted key later than t.
    std::size_t firstKeyAfter(time_t t) const;
    std::unique_ptr<Document::ISilencer> silenceDocument();

    std::shared_ptr<IKeyInterpolator> m_interpolator;
    // The keys in ascending time, with their times and values at hand for the search.
    std::vector<Key *> m_sortedKeys;
    std::vector<time_t> m_sortedTimes;
    std::vector<QVariant> m_sortedValues;
    // Every blockSize-th sorted time: a search looks here first and then within one short block, so
    // it touches few cache lines however many keys there are.
    std::vector<time_t> m_blockTimes;
    std::vector<QMetaObject::Connection> m_keyConnections;
};

} // namespace toolbox::qt::model::animation
