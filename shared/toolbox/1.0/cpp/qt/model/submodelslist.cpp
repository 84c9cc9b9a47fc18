/*
 * Keeps an ordered list of sub-model stores in the "items" data property and mirrors it as a
 * QObject list for QML. Every edit builds a new QVariantList and sets it. assignProperty then
 * ignores an equal list, refuses cycles, stores the value, moves master links through
 * itemsReplaced and records one undo command holding both whole lists. Reading a serialised list
 * either lets the current items read their maps in place or builds new stores and assigns them in
 * one step.
 */
#include "toolbox/qt/model/submodelslist.h"

#include "toolbox/error/exception.h"
#include "toolbox/qt/boundary/boundary.h"
#include "toolbox/qt/model/commandchangesubmodelslists.h"
#include "toolbox/qt/model/document.h"
#include "toolbox/qt/model/undomacro.h"

#include <algorithm>
#include <vector>

namespace toolbox::qt::model {

namespace {

// Each override below compares against this name to handle "items" itself and pass every other
// property to DataStore.
const QString itemsKey = QStringLiteral("items");

} // namespace

SubmodelsList::SubmodelsList(Document *doc) : DataStore(doc)
{
    registerProperty("items", QVariantList());
}

SubmodelsList::~SubmodelsList() = default;

// Rebuilds the mirror that items() and indexOf() read before the base notifies, so receivers
// already see it in step.
void SubmodelsList::notifyPropertyChanged(const QString &name)
{
    if (name == itemsKey) {
        const QVariantList items = itemsList();
        m_itemObjects.clear();
        m_itemObjects.reserve(items.size());
        for (const QVariant &item : items)
            m_itemObjects.append(storeIn(item));
    }
    DataStore::notifyPropertyChanged(name);
}

// Resetting "items" goes through assignProperty, so master links and undo follow as for any edit;
// it notifies only when the default differs.
void SubmodelsList::resetProperty(const QString &name)
{
    if (name != itemsKey) {
        DataStore::resetProperty(name);
        return;
    }
    sDataPropertyInfo &info = dataPropertyInfo(itemsKey);
    if (assignProperty(itemsKey, info, info.defaultValue))
        notifyPropertyChanged(itemsKey);
}

void SubmodelsList::resetProperties()
{
    DataStore::resetProperties();
}

// The base key wins; otherwise the first position holding the store, so the third item gives
// "items[2]"; empty when found in neither.
QString SubmodelsList::keyOfSubmodel(const DataStore *submodel)
{
    const QString key = DataStore::keyOfSubmodel(submodel);
    if (!key.isEmpty())
        return key;
    const QVariantList items = itemsList();
    for (int i = 0; i < items.size(); ++i) {
        if (storeIn(items.at(i)) == submodel)
            return QStringLiteral("items[%1]").arg(i);
    }
    return {};
}

// Only items newly inserted into `out` are descended into, so a store reached twice is walked
// once.
void SubmodelsList::collectSubmodels(std::set<std::shared_ptr<DataStore>> &out, bool recursive)
{
    DataStore::collectSubmodels(out, recursive);
    const QVariantList items = itemsList();
    for (const QVariant &item : items) {
        const std::shared_ptr<DataStore> store = submodelFromVariant(item);
        if (out.insert(store).second && recursive)
            store->collectSubmodels(out, recursive);
    }
}

// Example: with old [A, B, C, D] and new [A, X, D], begin stops at 1 and the ends step back past D
// to oldEnd 3. Only B and C are checked, and each loses this master unless it appears elsewhere in
// the new list. The sort for the binary search runs only once a candidate exists.
void SubmodelsList::itemsReplaced(const QVariantList &oldItems, const QVariantList &newItems)
{
    // Only the old items between the common beginning and end of both lists can have left.
    int begin = 0;
    while (begin < oldItems.size() && begin < newItems.size()
           && storeIn(oldItems.at(begin)) == storeIn(newItems.at(begin)))
        ++begin;
    int oldEnd = oldItems.size(), newEnd = newItems.size();
    while (oldEnd > begin && newEnd > begin
           && storeIn(oldItems.at(oldEnd - 1)) == storeIn(newItems.at(newEnd - 1))) {
        --oldEnd;
        --newEnd;
    }
    std::vector<DataStore *> stores;
    stores.reserve(newItems.size());
    for (const QVariant &item : newItems)
        stores.push_back(storeIn(item));
    std::vector<DataStore *> sorted;
    for (int i = begin; i < oldEnd; ++i) {
        DataStore *store = storeIn(oldItems.at(i));
        if (sorted.empty()) {
            sorted = stores;
            std::sort(sorted.begin(), sorted.end());
        }
        if (!std::binary_search(sorted.begin(), sorted.end(), store))
            store->removeMaster(this);
    }
    // Every new item gets this list as master, kept ones included.
    for (DataStore *store : stores)
        store->addMaster(this);
}

void SubmodelsList::itemAdded(std::shared_ptr<DataStore>) { }

bool SubmodelsList::acceptsItem(std::shared_ptr<DataStore>)
{
    return true;
}

// QML calls in here: a class the document cannot make is raised as an error event.
bool SubmodelsList::append(const QString &typeName)
{
    bool appended = false;
    // The result stays false when the class cannot be made or appending throws; the error is
    // handled at this boundary.
    catchAtBoundary(TOOLBOX_ERROR_HERE, [&] { appended = appendItem(storeFactory().createStore(typeName)); });
    return appended;
}

bool SubmodelsList::appendItem(std::shared_ptr<DataStore> item)
{
    return insertItem(count(), std::move(item));
}

bool SubmodelsList::insertItem(int index, std::shared_ptr<DataStore> item)
{
    return placeItem(index, std::move(item), false);
}

bool SubmodelsList::replaceItem(int index, std::shared_ptr<DataStore> item)
{
    return placeItem(index, std::move(item), true);
}

bool SubmodelsList::placeItem(int index, std::shared_ptr<DataStore> item, bool replace)
{
    if (!acceptsItem(item))
        return false;
    QVariantList items = itemsList();
    if (replace) {
        // Replacing outside the list returns before any cycle check or macro.
        if (index < 0 || index >= items.size())
            return false;
        items[index] = variantFromSubmodel(item);
    } else {
        // Compared before adding one, so that the largest int cannot overflow.
        const int place = index < items.size() ? qMax(0, index + 1) : items.size();
        // With three items, index -1 gives place 0, index 1 gives 2 (right after element 1), and
        // index 3 or more gives 3, the end.
        items.insert(place, variantFromSubmodel(item));
    }
    // Refused before the undo macro opens, so that a refusal leaves no empty step behind.
    refuseCycles({ variantFromSubmodel(item) });
    // Lives until return, so the items change and whatever itemAdded does fall into this one named
    // macro.
    const UndoMacro macro(document(),
                          replace ? QStringLiteral("Replace element") : QStringLiteral("New element"));
    setItemsList(items);
    itemAdded(item);
    return true;
}

int SubmodelsList::count()
{
    return itemsList().size();
}

// QML calls in here too.
void SubmodelsList::erase(int index)
{
    // An index outside the list still sets an equal list, which assignProperty turns away as no
    // change.
    catchAtBoundary(TOOLBOX_ERROR_HERE, [&] {
        QVariantList items = itemsList();
        if (index >= 0 && index < items.size())
            items.removeAt(index);
        setItemsList(items);
    });
}

int SubmodelsList::indexOf(DataStore *item) const
{
    // Reads the mirror, so it matches the last items notification; -1 when the item is absent.
    return m_itemObjects.indexOf(item);
}

std::shared_ptr<DataStore> SubmodelsList::item(int index)
{
    const QVariantList items = itemsList();
    if (index < 0 || index >= items.size())
        return nullptr;
    return submodelFromVariant(items.at(index));
}

QVariantList SubmodelsList::itemsList()
{
    return dataProperty(itemsKey).toList();
}

void SubmodelsList::setItemsList(const QVariantList &items)
{
    setDataProperty(itemsKey, items);
}

void SubmodelsList::propertyFromVariant(const QString &name, sDataPropertyInfo &info, const QVariant &data,
                                        bool reset)
{
    if (name == itemsKey)
        readItems(data, reset);
    else
        DataStore::propertyFromVariant(name, info, data, reset);
}

QVariant SubmodelsList::propertyToVariant(const QString &name, const sDataPropertyInfo &info)
{
    if (name != itemsKey)
        return DataStore::propertyToVariant(name, info);
    const QVariantList items = info.value.toList();
    QVariantList maps;
    maps.reserve(items.size());
    for (const QVariant &item : items)
        maps.append(submodelFromVariant(item)->serialize());
    return maps;
}

bool SubmodelsList::assignProperty(const QString &name, sDataPropertyInfo &info, const QVariant &value)
{
    if (name != itemsKey)
        return DataStore::assignProperty(name, info, value);
    const QVariantList newItems = value.toList();
    const QVariantList oldItems = info.value.toList();
    // Equal variants here mean the same shared pointers in the same order. That counts as no
    // change: no cycle check, no master change, no undo.
    if (newItems == oldItems)
        return false;
    // Checked before the value is stored, so a refused list leaves the old one in place.
    refuseCycles(newItems);
    info.value = newItems;
    itemsReplaced(oldItems, newItems);
    // The command keeps both whole lists; the lambda ignores the link it is given.
    if ((info.flags & flagUndoable) && !isUndoExcluded()) {
        pushUndoCommand(QString(), [&](const std::pair<DataStore *, QString> &) {
            return new CommandChangeSubmodelsLists(QStringLiteral("Change items"), this, oldItems, newItems);
        });
    }
    return true;
}

void SubmodelsList::readItems(const QVariant &data, bool reset)
{
    const QVariantList maps = data.toList();
    std::vector<const QMetaObject *> classes;
    classes.reserve(maps.size());
    // Every map is checked for "model_type" and its class is looked up before any item changes. A
    // map without the entry therefore throws with the list untouched.
    for (const QVariant &map : maps) {
        const QVariantMap itemMap = map.toMap();
        const auto type = itemMap.find(QStringLiteral("model_type"));
        if (type == itemMap.end())
            throw error::exception("Every item of sub-models list must have proper model type entry.",
                                   error::show);
        classes.push_back(&storeFactory().storeClass(type->toString()));
    }
    // Items of the same classes in the same places read their maps themselves; no new store is made.
    const QVariantList current = itemsList();
    // Two current Shapes and two Shape maps are read in place. Three maps, or a different class at
    // any position, build all items anew. No items and no maps count as the same shape and change
    // nothing.
    bool sameShape = std::size_t(current.size()) == classes.size();
    for (int i = 0; sameShape && i < current.size(); ++i)
        sameShape = qstrcmp(storeIn(current.at(i))->metaObject()->className(), classes[i]->className()) == 0;
    if (sameShape) {
        for (int i = 0; i < current.size(); ++i)
            storeIn(current.at(i))->deserialize(maps.at(i).toMap(), reset);
        return;
    }
    QVariantList created;
    created.reserve(maps.size());
    for (const QMetaObject *storeClass : classes)
        created.append(variantFromSubmodel(storeFactory().createStore(*storeClass)));
    {
        // While the silencer lives, reading the new items' values records no undo; the list
        // assignment below comes after it ends.
        const auto silenced = storeFactory().silence();
        for (int i = 0; i < created.size(); ++i) {
            DataStore *item = storeIn(created.at(i));
            item->addMaster(this);
            item->deserialize(maps.at(i).toMap(), reset);
        }
    }
    // Goes through assignProperty, so old items that are gone lose this master and the new list is
    // recorded as one change.
    setDataProperty(itemsKey, created);
}

} // namespace toolbox::qt::model
