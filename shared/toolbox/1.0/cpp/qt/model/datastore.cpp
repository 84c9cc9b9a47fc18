/*
 * Keeps a store's data properties in a vector sorted by name, each with its value, default,
 * bounds, kind and flags. setDataProperty and resetProperty go through assignProperty, which
 * converts and clamps a plain value or swaps a held sub-model together with its master link, and
 * pushes an undo command keyed by the path from the top-most store. A change then reaches
 * notifyPropertyChanged, which emits the generic signal, the per-name signal, and modelChanged up
 * through every master. serialize writes the flagged properties plus the class name; deserialize
 * checks that name, may reset, and then walks the map and the property list together. Masters are
 * kept sorted by address and dropped when destroyed.
 */
#include "toolbox/qt/model/datastore.h"

#include "toolbox/error/dispatcher.h"
#include "toolbox/error/exception.h"
#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"
#include "toolbox/paper/paperlength.h"
#include "toolbox/qt/model/commandchangeattribute.h"
#include "toolbox/qt/model/commandchangesubmodel.h"
#include "toolbox/qt/model/document.h"
#include "toolbox/qt/model/modelmetatypes.h"
#include "toolbox/qt/model/undomacro.h"
#include "toolbox/system/stringconversions.h"

#include <QHash>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QVarLengthArray>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace toolbox::qt::model {

namespace {

void logError(const QString &text)
{
    logstream(Logger::instance(), LogLevel::Error, LogSink::Both) << text;
}

// clampValue treats either of the two paper length types apart from other values.
bool isPaperLength(const QVariant &value)
{
    const int type = value.userType();
    return type == qMetaTypeId<paper::universal_t>() || type == qMetaTypeId<paper::multi_t>();
}

// Also false for any value that is not a length, so a bound of another type is ignored when a
// length is clamped.
bool hasKnownLength(const QVariant &value)
{
    if (value.userType() == qMetaTypeId<paper::universal_t>())
        return value.value<paper::universal_t>().hasKnownValue();
    if (value.userType() == qMetaTypeId<paper::multi_t>())
        return value.value<paper::multi_t>().hasKnownValue();
    return false;
}

// A paper length of the other kind than `type` turned into that kind; anything else as it is.
QVariant asLengthOfType(const QVariant &value, int type)
{
    const int universal = qMetaTypeId<paper::universal_t>();
    const int multi = qMetaTypeId<paper::multi_t>();
    if (value.userType() == multi && type == universal)
        return QVariant::fromValue(paper::toUniversal(value.value<paper::multi_t>()));
    if (value.userType() == universal && type == multi)
        return QVariant::fromValue(paper::toMulti(value.value<paper::universal_t>()));
    return value;
}

// QVariant's own ordering, which Qt keeps for compatibility only.
bool orderedBelow(const QVariant &value, const QVariant &bound)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return value < bound;
    QT_WARNING_POP
}

// Compares store addresses only, so a null submodel matches any property that holds no store.
bool holdsSubmodel(const QVariant &value, const DataStore *submodel)
{
    return storeIn(value) == submodel;
}

// The index of the method name + "Changed()" of a class, or -1. Looked up once per class and name in
// each thread, as every change notifies.
int notifyMethodIndex(const QMetaObject *meta, const QString &name)
{
    // A failed lookup is cached too, so a class without such a signal costs one hash lookup per
    // later change.
    thread_local QHash<QPair<const QMetaObject *, QString>, int> indices;
    const QPair<const QMetaObject *, QString> key(meta, name);
    const auto found = indices.constFind(key);
    if (found != indices.constEnd())
        return found.value();
    // For example, the name "width" looks up the signature "widthChanged()".
    const QByteArray signature = name.toLatin1() + "Changed()";
    return indices.insert(key, meta->indexOfMethod(signature.constData())).value();
}

// What registering a property name finds in a class: the name as a key and its own Qt property of that
// name, if any. Kept once per class and name in each thread for classes with a static meta object, as
// every store registers its properties on construction; a dynamic one may go with its object.
struct RegisteredName
{
    QByteArray name;
    QString key;
    int propertyType = QMetaType::UnknownType; // UnknownType: none, or of a type unknown to the meta system
    const char *propertyTypeName = nullptr; // null: no own Qt property of that name
};

RegisteredName lookUpName(const QMetaObject *meta, const char *name)
{
    RegisteredName found { QByteArray(name), QString::fromUtf8(name) };
    // Starting at propertyOffset searches only the properties the class declares itself, not
    // inherited ones. The loop stops at the first match.
    for (int i = meta->propertyOffset(); i < meta->propertyCount() && !found.propertyTypeName; ++i) {
        const QMetaProperty property = meta->property(i);
        if (qstrcmp(property.name(), name) != 0)
            continue;
        // userType is UnknownType when the property's type is not registered, and registerProperty
        // then refuses the name.
        found.propertyType = property.userType();
        found.propertyTypeName = property.typeName();
    }
    return found;
}

RegisteredName registeredName(const QMetaObject *meta, bool staticClass, const char *name)
{
    if (!staticClass)
        return lookUpName(meta, name);
    // A short vector per class is searched linearly. Entries are returned by copy, so growing the
    // vector invalidates nothing already handed out.
    thread_local QHash<const QMetaObject *, std::vector<RegisteredName>> classes;
    std::vector<RegisteredName> &names = classes[meta];
    for (const RegisteredName &known : names) {
        if (known.name == name)
            return known;
    }
    names.push_back(lookUpName(meta, name));
    return names.back();
}

// Room for the data properties of most stores, made at the first registration.
constexpr std::size_t typicalPropertyCount = 8;

// Where a property of that name is or would go in a list kept in name order.
template<typename Properties>
auto findPlace(Properties &properties, const QString &name)
{
    // Needs the list sorted by name. The result may be end() or a different name, for example "z"
    // among "a" and "m", so callers check both.
    return std::lower_bound(properties.begin(), properties.end(), name,
                            [](const auto &property, const QString &key) { return property.first < key; });
}

// A copy of a master set to walk over, as the calls made for the masters may change the set.
using MasterList = QVarLengthArray<DataStore *, 4>;

template<typename Stores>
MasterList copyOf(const Stores &masters)
{
    return MasterList(masters.begin(), masters.end());
}

// Adds a store to a set kept in address order; false when it is there already.
template<typename Stores>
bool insertInOrder(Stores &stores, DataStore *store)
{
    // std::less gives a total order even for unrelated pointers, which the binary search needs.
    const auto place = std::lower_bound(stores.begin(), stores.end(), store, std::less<DataStore *>());
    if (place != stores.end() && *place == store)
        return false;
    stores.insert(place, store);
    return true;
}

template<typename Stores>
void eraseFrom(Stores &stores, DataStore *store)
{
    const auto place = std::lower_bound(stores.begin(), stores.end(), store, std::less<DataStore *>());
    if (place != stores.end() && *place == store)
        stores.erase(place);
}

// Restores a store's de-serialising flag however the read ends.
class DeserializingScope
{
public:
    // The earlier value is saved, so a read that starts while the flag is already set leaves it
    // set. The destructor also runs when the read throws.
    explicit DeserializingScope(bool &flag) : m_flag(flag), m_saved(flag) { m_flag = true; }
    ~DeserializingScope() { m_flag = m_saved; }

private:
    bool &m_flag;
    bool m_saved;
};

} // namespace

DataStore *storeIn(const QVariant &value)
{
    // This path reads the pointer in place without copying the shared_ptr.
    if (value.userType() == qMetaTypeId<std::shared_ptr<DataStore>>())
        return static_cast<const std::shared_ptr<DataStore> *>(value.constData())->get();
    // Other types go through submodelFromVariant. The returned pointer stays valid only while some
    // other owner keeps the store.
    return submodelFromVariant(value).get();
}

std::shared_ptr<DataStore> submodelFromVariant(const QVariant &value)
{
    const int type = qMetaTypeId<std::shared_ptr<DataStore>>();
    if (value.userType() == type)
        return *static_cast<const std::shared_ptr<DataStore> *>(value.constData());
    QVariant converted = value;
    // Conversion is tried only on a valid variant. Any type convertible to the shared store
    // pointer type is accepted; otherwise the result is an empty pointer.
    if (converted.isValid() && converted.convert(type))
        return converted.value<std::shared_ptr<DataStore>>();
    return {};
}

QVariant variantFromSubmodel(std::shared_ptr<DataStore> submodel)
{
    return QVariant::fromValue(std::move(submodel));
}

DataStore::DataStore(Document *doc) : m_document(doc)
{
    // Runs in every constructor, before the subclass's constructor registers its properties.
    registerModelMetaTypes();
}

DataStore::~DataStore() = default;

QVariant DataStore::clampValue(const QVariant &value, const QVariant &defaultValue, const QVariant &minimum,
                               const QVariant &maximum)
{
    const int defaultType = defaultValue.userType();
    // A null value falls back to the default, except for string properties, where a null QString
    // passes through.
    if (value.isNull() && defaultType != QMetaType::QString)
        return defaultValue;
    if (!minimum.isValid() || !maximum.isValid() || defaultType == QMetaType::QString
        || defaultType == QMetaType::QVariantMap || defaultType == QMetaType::QVariantList
        || defaultType == QMetaType::Bool)
        return value;
    // For example, with minimum 0 and maximum 10, a value of 15 gives 10, -3 gives 0, and values
    // in between pass unchanged.
    if (!isPaperLength(value)) {
        if (orderedBelow(value, minimum))
            return minimum;
        if (orderedBelow(maximum, value))
            return maximum;
        return value;
    }
    // A length without a known value is never clamped. Each bound applies only when it is itself a
    // known length, so an unknown bound leaves that side open.
    if (!hasKnownLength(value))
        return value;
    QVariant result = value;
    if (hasKnownLength(minimum) && orderedBelow(result, minimum))
        result = minimum;
    if (hasKnownLength(maximum) && orderedBelow(maximum, result))
        result = maximum;
    return result;
}

void DataStore::notifyPropertyChanged(const QString &name)
{
    // Order: the generic signal first, then the class's own nameChanged() signal if it has one,
    // then modelChanged up the master chain.
    emit dataPropertyChanged(this, name);
    const QMetaObject *meta = metaObject();
    const int index = notifyMethodIndex(meta, name);
    if (index >= 0)
        meta->method(index).invoke(this, Qt::AutoConnection);
    emitModelChanged();
}

DataStore::PropertyList::iterator DataStore::findProperty(const QString &name)
{
    const auto place = findPlace(m_properties, name);
    return place != m_properties.end() && place->first == name ? place : m_properties.end();
}

bool DataStore::hasStaticClass() const
{
    // d_ptr->metaObject is set only for objects with a dynamic meta object. Null means the class's
    // static one is in use, which allows caching names per class.
    return !d_ptr->metaObject;
}

bool DataStore::canRecordUndo() const
{
    // Recording needs a document with undo enabled and is off during a read, so loaded values
    // never become undo steps.
    return !m_deserializing && m_document && m_document->isUndoEnabled();
}

void DataStore::pushUndoCommand(const QString &name, const CommandFactory &factory)
{
    if (!canRecordUndo())
        return;
    // The factory gets the top-most store and the dotted path from it. For example, a store held
    // by the root as "page" that changes "width" yields (root, "page.width").
    CommandModel *command = factory(keyPathOf(name));
    if (!command)
        return;
    const auto property = findProperty(name);
    // Only a named property with merge mode 1 makes mergeable commands; an empty name never
    // merges.
    command->setMergeable(!name.isEmpty() && property != m_properties.end()
                          && property->second.mergeMode == 1);
    // When push merges the command into the previous one, QUndoStack deletes it, so command is not
    // used after this line.
    m_document->undoStack()->push(command);
}

void DataStore::registerProperty(const char *name, const QVariant &defaultValue, const QVariant &minimum,
                                 const QVariant &maximum, int kind)
{
    // The name is looked up among the class's own Qt properties, so a declared property decides
    // the stored property type.
    const RegisteredName registered = registeredName(metaObject(), hasStaticClass(), name);
    if (m_properties.empty())
        m_properties.reserve(typicalPropertyCount);
    const auto place = findPlace(m_properties, registered.key);
    if (place != m_properties.end() && place->first == registered.key)
        throw std::runtime_error("Data property " + std::string(name)
                                 + " is being registered for the second time.");
    if (registered.propertyTypeName && registered.propertyType == QMetaType::UnknownType)
        throw error::exception(std::string(registered.propertyTypeName) + " is unknown to the meta system.",
                               1);
    sDataPropertyInfo info;
    info.valueType = defaultValue.userType();
    // The property type comes from the Qt property when there is one, otherwise from the default's
    // type. For sub-models, this is the type propertyFromVariant asks the document to create.
    info.propertyType = registered.propertyTypeName ? registered.propertyType : info.valueType;
    // The value starts at the default, without clamping or notification.
    info.defaultValue = info.value = defaultValue;
    info.minimum = minimum;
    info.maximum = maximum;
    info.kind = kind;
    m_properties.insert(place, { registered.key, std::move(info) });
    if (kind == kindSubmodel) {
        // A default sub-model gets this store as master at once, so notifications and key paths
        // work from construction on.
        if (const std::shared_ptr<DataStore> submodel = submodelFromVariant(defaultValue))
            submodel->addMaster(this);
    }
}

void DataStore::propertyFromVariant(const QString &name, sDataPropertyInfo &info, const QVariant &data,
                                    bool reset)
{
    // Plain values go through setDataProperty, so a read gets the same conversion, clamping and
    // notification as any assignment.
    if (info.kind == kindValue) {
        setDataProperty(name, data);
        return;
    }
    if (info.kind != kindSubmodel)
        return;
    // An invalid entry clears the sub-model, leaving an empty pointer in the property.
    if (!data.isValid()) {
        setDataProperty(name, variantFromSubmodel(nullptr));
        return;
    }
    std::shared_ptr<DataStore> submodel = submodelFromVariant(info.value);
    // Without a held sub-model, the document creates one from the property type. It is assigned
    // first, so its master link exists before it reads its own map.
    if (!submodel) {
        submodel = storeFactory().createStore(info.propertyType);
        setDataProperty(name, variantFromSubmodel(submodel));
    }
    // A held sub-model is filled in place, so anyone holding it sees the read values.
    submodel->deserialize(data.toMap(), reset);
}

QVariant DataStore::propertyToVariant(const QString &, const sDataPropertyInfo &info)
{
    if (info.kind == kindValue)
        return info.value;
    if (info.kind == kindSubmodel) {
        const std::shared_ptr<DataStore> submodel = submodelFromVariant(info.value);
        // An empty sub-model is written as an invalid variant. deserialize reads that back as no
        // sub-model when the property's default is of the shared store type.
        return submodel ? QVariant(submodel->serialize()) : QVariant();
    }
    throw error::exception("Unknown property type", error::show);
}

bool DataStore::assignProperty(const QString &name, sDataPropertyInfo &info, const QVariant &value)
{
    if (info.kind == kindValue) {
        const QVariant oldValue = info.value;
        // QVariant::type() takes the two kinds of paper length for one type; unconverted, a length of
        // the other kind would be clamped and compared against unrelated values.
        QVariant candidate = value.userType() == oldValue.userType()
                                     ? value
                                     : asLengthOfType(value, oldValue.userType());
        // Any other type mismatch is converted to the old value's type. If that fails, for example
        // "abc" for an int property, the default is used and a warning is shown.
        if (candidate.type() != oldValue.type() && !candidate.convert(oldValue.userType())) {
            candidate = info.defaultValue;
            const std::string text = toUtf8StdString("Provided QVariant is of the wrong type: " + name + " = "
                                                     + oldValue.toString() + " -> " + value.toString());
            error::notify(text, text, TOOLBOX_ERROR_HERE, error::shownWarning);
        }
        candidate = clampValue(candidate, info.defaultValue, info.minimum, info.maximum);
        // Equal after clamping counts as no change: no command, no signal, and false is returned.
        // For example, setting 12 when the value is 10 and the maximum is 10.
        if (candidate == oldValue)
            return false;
        info.value = candidate;
        // Recording also needs the undoable flag and at least one master chain that records this
        // store; see isUndoExcluded.
        if ((info.flags & flagUndoable) && canRecordUndo() && !isUndoExcluded()) {
            // The lambda captures by reference and runs inside pushUndoCommand; the command keeps
            // its own copies of both values.
            pushUndoCommand(name, [&](const std::pair<DataStore *, QString> &path) {
                return new CommandChangeAttribute(name, path.first, path.second, oldValue, candidate);
            });
        }
        return true;
    }
    if (info.kind == kindSubmodel) {
        // Checked before any master link changes, so a refused cycle throws with the property
        // untouched.
        refuseCycles({ value });
        const std::shared_ptr<DataStore> oldModel = submodelFromVariant(info.value);
        // The old sub-model loses this master and the new one gains it, so notifications and key
        // paths follow the swap.
        if (oldModel)
            oldModel->removeMaster(this);
        const std::shared_ptr<DataStore> newModel = submodelFromVariant(value);
        if (newModel)
            newModel->addMaster(this);
        info.value = variantFromSubmodel(newModel);
        if ((info.flags & flagUndoable) && canRecordUndo() && !isUndoExcluded()) {
            pushUndoCommand(name, [&](const std::pair<DataStore *, QString> &path) {
                return new CommandChangeSubmodel(name, path.first, path.second, oldModel, newModel);
            });
        }
        // A sub-model assignment always counts as a change, even when the same store is assigned
        // again.
        return true;
    }
    return false;
}

void DataStore::resetProperty(const QString &name)
{
    sDataPropertyInfo &info = dataPropertyInfo(name);
    if (info.kind == kindSubmodel) {
        // For sub-models only presence is compared. The default is assigned only when one side
        // holds a store and the other holds none.
        const bool held = submodelFromVariant(info.value) != nullptr;
        const bool byDefault = submodelFromVariant(info.defaultValue) != nullptr;
        if (held != byDefault && assignProperty(name, info, info.defaultValue))
            notifyPropertyChanged(name);
        // The held store, old or just assigned, then resets its own properties, which recurses
        // down the tree.
        if (const std::shared_ptr<DataStore> submodel = submodelFromVariant(dataPropertyInfo(name).value))
            submodel->resetProperties();
    } else if (info.kind == kindValue) {
        if (assignProperty(name, info, info.defaultValue))
            notifyPropertyChanged(name);
    }
}

void DataStore::resetProperties()
{
    // Names are copied first, so the walk does not depend on m_properties staying unchanged while
    // each reset notifies listeners.
    QStringList names;
    names.reserve(int(m_properties.size()));
    for (const auto &property : m_properties)
        names.append(property.first);
    for (const QString &name : qAsConst(names))
        resetProperty(name);
}

bool DataStore::hasDataProperty(const QString &name) const
{
    const auto place = findPlace(m_properties, name);
    return place != m_properties.end() && place->first == name;
}

DataStore::sDataPropertyInfo &DataStore::dataPropertyInfo(const QString &name)
{
    const auto found = findProperty(name);
    if (found == m_properties.end()) {
        logError(name + " - data property not found.");
        throw error::exception("Data property not found: " + toUtf8StdString(name));
    }
    return found->second;
}

const QVariant &DataStore::dataProperty(const QString &name)
{
    // Returns a reference into the vector, valid only until the vector changes, for example
    // through a later registration.
    return dataPropertyInfo(name).value;
}

void DataStore::setDataProperty(const QString &name, const QVariant &value)
{
    const auto found = findProperty(name);
    if (found == m_properties.end()) {
        const QString text = "Can not assign property " + name + " since it has never been registered.";
        logError(text);
        throw std::runtime_error(toUtf8StdString(text));
    }
    // Notifies only when assignProperty reports a change.
    if (assignProperty(name, found->second, value))
        notifyPropertyChanged(name);
}

QVariantMap DataStore::serialize()
{
    QVariantMap map;
    // The properties come in the map's own order: each goes last.
    for (const auto &property : m_properties) {
        // Because m_properties is sorted by name like the map, inserting at the end hint needs no
        // search.
        if (property.second.flags & flagSerialized)
            map.insert(map.cend(), property.first, propertyToVariant(property.first, property.second));
    }
    // Written so that deserialize can refuse a map of another class.
    map.insert(QStringLiteral("model_type"), QString::fromLatin1(metaObject()->className()));
    return map;
}

void DataStore::deserialize(const QVariantMap &data, bool reset)
{
    const DeserializingScope scope(m_deserializing);
    // The class is checked before anything is reset, so reading the wrong map leaves the store as it was.
    const auto type = data.find(QStringLiteral("model_type"));
    const QLatin1String ownClass(metaObject()->className());
    // A map without model_type is accepted.
    if (type != data.end() && type->toString() != ownClass) {
        throw error::exception(
                toUtf8StdString(
                        QStringLiteral("Can not convert models while reading, this should be handled by "
                                       "version upgrader. Expected model '%1', got '%2'")
                                .arg(ownClass, type->toString())),
                1);
    }
    if (reset) {
        // A held sub-model resets itself outside this store's read, so recording is off for all of it.
        const auto silenced = m_document ? m_document->silence() : nullptr;
        resetProperties();
    }
    const int submodelType = qMetaTypeId<std::shared_ptr<DataStore>>();
    // Both maps keep their keys in the same order: the property of an entry, if any, is at or after
    // that of the entry before.
    auto property = m_properties.begin();
    for (auto entry = data.begin(); entry != data.end(); ++entry) {
        // A merge walk over two sorted sequences passes each property once. Map keys naming no
        // property are skipped: with properties a and c and entries a, b, c, the entry b is
        // ignored.
        while (property != m_properties.end() && property->first < entry.key())
            ++property;
        if (property == m_properties.end() || property->first != entry.key())
            continue;
        // An invalid entry resets a plain property to its default. For a property whose default is
        // of the shared store type, it goes to propertyFromVariant, which clears the sub-model.
        if (!entry->isValid() && property->second.valueType != submodelType) {
            logError("Got invalid data for property " + entry.key());
            setDataProperty(entry.key(), property->second.defaultValue);
        } else {
            propertyFromVariant(entry.key(), property->second, entry.value(), reset);
        }
    }
    // One modelChanged at the end, in addition to those each changed property sent.
    emitModelChanged();
}

void DataStore::emitModelChanged()
{
    // Masters are notified first, each up its own chain, before this store emits. A store held by
    // two masters with a shared top reaches that top twice.
    if (!m_masters.empty()) {
        for (DataStore *master : copyOf(m_masters))
            master->emitModelChanged();
    }
    emit modelChanged();
}

QString DataStore::keyOfSubmodel(const DataStore *submodel)
{
    // Returns the first property in name order that holds the store, or an empty string.
    for (const auto &property : m_properties) {
        if (property.second.kind == kindSubmodel && holdsSubmodel(property.second.value, submodel))
            return property.first;
    }
    return {};
}

void DataStore::collectSubmodels(std::set<std::shared_ptr<DataStore>> &out, bool recursive)
{
    for (const auto &property : m_properties) {
        const sDataPropertyInfo &info = property.second;
        if (info.kind != kindSubmodel)
            continue;
        const std::shared_ptr<DataStore> submodel = submodelFromVariant(info.value);
        // The set records visited stores, so a store reached twice is walked once. An empty
        // sub-model adds a null pointer to the set.
        if (out.insert(submodel).second && submodel && recursive)
            submodel->collectSubmodels(out, recursive);
    }
}

void DataStore::blobAction(const QString &text, const std::function<void()> &action)
{
    // Refused during a read, where recording is off anyway.
    if (m_deserializing)
        throw error::exception("DataStore::blobAction can not be used while de-serializing.");
    // The macro object lives for exactly the call of action.
    const UndoMacro macro(m_document, text);
    action();
}

std::pair<DataStore *, QString> DataStore::keyPathOf(const QString &name)
{
    QString path;
    DataStore *current = this;
    // At each level this follows the first master, the lowest address, up to a store with none.
    // For example, if the root holds A as "page" and A holds B as "frame", B's "width" gives
    // (root, "page.frame.width").
    while (!current->m_masters.empty()) {
        DataStore *master = *current->m_masters.begin();
        const QString key = master->keyOfSubmodel(current);
        if (key.isEmpty())
            throw error::exception("Submodel is registered, but the master model has no valid key for it.");
        path = path.isEmpty() ? key : key + '.' + path;
        current = master;
    }
    if (!name.isEmpty())
        path = path.isEmpty() ? name : path + '.' + name;
    return { current, path };
}

bool DataStore::isUndoExcluded()
{
    // A store without masters is top-most and records its own changes.
    if (m_masters.empty())
        return false;
    for (DataStore *master : copyOf(m_masters)) {
        // One master that records and holds this store in an undoable property is enough; a store
        // is excluded only when every master excludes it.
        if (!master->isUndoExcluded() && !master->isHeldWithoutUndo(this))
            return false;
    }
    return true;
}

bool DataStore::isHeldWithoutUndo(const DataStore *submodel) const
{
    for (const auto &property : m_properties) {
        const sDataPropertyInfo &info = property.second;
        if (info.kind == kindSubmodel && !(info.flags & flagUndoable) && holdsSubmodel(info.value, submodel))
            return true;
    }
    return false;
}

DataStore *DataStore::master() const
{
    // The lowest-addressed master, the same one keyPathOf follows.
    return m_masters.empty() ? nullptr : *m_masters.begin();
}

std::set<DataStore *> DataStore::masterModels() const
{
    return std::set<DataStore *>(m_masters.begin(), m_masters.end());
}

bool DataStore::addMaster(DataStore *master)
{
    if (!insertInOrder(m_masters, master))
        return false;
    // A master removed and added again is still watched.
    if (insertInOrder(m_watchedMasters, master))
        connect(master, &QObject::destroyed, this, &DataStore::rootDestroyed);
    return true;
}

void DataStore::removeMaster(DataStore *master)
{
    // Only the master set changes; the destroyed connection stays, as addMaster relies on.
    eraseFrom(m_masters, master);
}

void DataStore::rootDestroyed(QObject *master)
{
    // The master is past its own destructor by now: it is looked up by address only.
    DataStore *address = static_cast<DataStore *>(static_cast<void *>(master));
    eraseFrom(m_masters, address);
    eraseFrom(m_watchedMasters, address);
}

Document &DataStore::storeFactory() const
{
    if (!m_document)
        throw error::exception("A store without a document can not create stores.", error::show);
    return *m_document;
}

void DataStore::refuseCycles(const QVariantList &submodels) const
{
    // This store and every store above it, each once: a few, as few masters hold one store.
    MasterList above { const_cast<DataStore *>(this) };
    for (int i = 0; i < above.size(); ++i) {
        for (DataStore *master : above.at(i)->m_masters) {
            if (!above.contains(master))
                above.append(master);
        }
    }
    for (const QVariant &submodel : submodels) {
        // For example, assigning a store's own master as its sub-model throws. An empty sub-model
        // gives null, which is never in the list.
        if (above.contains(storeIn(submodel)))
            throw error::exception("A model can not hold itself or a model that holds it.", error::show);
    }
}

std::shared_ptr<DataStore> DataStore::sharedFromDocument() const
{
    // Without a document there is no shared owner to find.
    return m_document ? m_document->findStore(this) : nullptr;
}

void DataStore::setDataPropertyFlags(const QString &name, quint8 flags)
{
    const auto found = findProperty(name);
    if (found == m_properties.end())
        throw std::runtime_error(toUtf8StdString("Data property " + name + " has not been registered."));
    // The new flags replace the old ones wholesale, and they decide serialisation and undo
    // recording.
    found->second.flags = flags;
}

void DataStore::setDataPropertyMergeMode(const QString &name, int mode)
{
    const auto found = findProperty(name);
    if (found == m_properties.end())
        throw std::runtime_error(toUtf8StdString("Data property " + name + " has not been registered."));
    // Mode 1 makes this property's undo commands mergeable; see pushUndoCommand.
    found->second.mergeMode = mode;
}

} // namespace toolbox::qt::model
