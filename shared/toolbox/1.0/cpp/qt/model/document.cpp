/*
 * Implements the document. A timeline is made at construction, but the root must be given through
 * setModel before reset, serialize, deserialize or runStoreHandlers, since all of them dereference
 * it. Stores join a registry of weak pointers keyed by address, through registerStore or
 * createStore, and leave it on their destroyed signal. Swapping the root or the timeline pushes a
 * CommandDocumentChangeModel while recording. deserialize fills fresh stores of the current
 * classes and swaps them in inside one undo macro.
 */
#include "toolbox/qt/model/document.h"

#include "toolbox/error/exception.h"
#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"
#include "toolbox/qt/model/animation/timeline.h"
#include "toolbox/qt/model/datastore.h"
#include "toolbox/qt/model/documentchangemodelcommand.h"
#include "toolbox/qt/model/idocumentreader.h"
#include "toolbox/qt/model/idocumentwriter.h"
#include "toolbox/qt/model/istorehandler.h"
#include "toolbox/qt/model/iversionsource.h"
#include "toolbox/qt/model/silencer.h"
#include "toolbox/qt/model/undomacro.h"
#include "toolbox/system/stringconversions.h"

#include <QHash>
#include <QQmlEngine>

#include <set>
#include <stdexcept>

namespace toolbox::qt::model {

namespace {

// The target codes given to CommandDocumentChangeModel, which treats 0 as the root and anything
// else as the timeline.
enum Target { rootModel = 0, timelineModel = 1 };

// A store past its own destructor, known by address only.
DataStore *addressOf(QObject *obj)
{
    // Goes through void* so that no downcast is done on an object whose DataStore part has already
    // been destroyed; the pointer is used only as a registry key.
    return static_cast<DataStore *>(static_cast<void *>(obj));
}

// The meta type id of className + "*", 0 when unknown. Found ids are kept per thread: loading makes
// a store for every map it reads.
int pointerTypeId(const QString &className)
{
    // Only found ids are kept, so a class name that is unknown now is looked up again on the next
    // call, for example after its type is registered.
    thread_local QHash<QString, int> ids;
    const auto found = ids.constFind(className);
    if (found != ids.constEnd())
        return found.value();
    const int id = QMetaType::type(className.toLatin1() + '*');
    if (id != QMetaType::UnknownType)
        ids.insert(className, id);
    return id;
}

// The index of the class's invokable constructor taking a toolbox::qt::model::Document*, or -1; found
// as QMetaObject::newInstance finds it, once per class and thread.
int documentConstructor(const QMetaObject *meta)
{
    thread_local QHash<const QMetaObject *, int> indices;
    const auto found = indices.constFind(meta);
    if (found != indices.constEnd())
        return found.value();
    QByteArray name = meta->className();
    // Strips the namespace, since constructor signatures use the bare class name:
    // "toolbox::qt::model::ImageObject" becomes "ImageObject"; with no ':' lastIndexOf gives -1
    // and nothing is removed.
    name.remove(0, name.lastIndexOf(':') + 1);
    const QByteArray signature = QMetaObject::normalizedSignature(name + "(toolbox::qt::model::Document*)");
    // The index is cached even when it is -1, so a class without that constructor is not searched
    // again.
    return indices.insert(meta, meta->indexOfConstructor(signature.constData())).value();
}

} // namespace

Document::ISilencer::~ISilencer() = default;

Document::Document(std::shared_ptr<IVersionSource> versionSource,
                   QList<std::shared_ptr<IStoreHandler>> storeHandlers, UndoStackPtr undoStack)
    : m_versionSource(std::move(versionSource)), m_storeHandlers(std::move(storeHandlers)),
      m_undoStack(std::move(undoStack))
{
    auto timeline = std::make_shared<animation::Timeline>(this);
    registerStore(timeline);
    setTimeline(timeline);
}

// The stores that outlive the document, or die while its members are released, must not reach the
// registry any more.
Document::~Document()
{
    for (const auto &entry : m_stores) {
        if (const std::shared_ptr<DataStore> store = entry.second.lock())
            disconnect(store.get(), nullptr, this, nullptr);
    }
    m_stores.clear();
}

DataStore *Document::modelObject() const
{
    // Marks the root as owned by C++ each time it is handed out, so QML's garbage collector never
    // deletes an object that m_model's shared pointer owns.
    if (m_model)
        QQmlEngine::setObjectOwnership(m_model.get(), QQmlEngine::CppOwnership);
    return m_model.get();
}

bool Document::isUndoEnabled() const
{
    return m_undoStack && m_undoEnabled;
}

void Document::setUndoEnabled(bool enabled)
{
    m_undoEnabled = enabled;
}

void Document::beginMacro(const QString &text)
{
    if (!isUndoEnabled()) {
        const char *message = "Can not group undo stack while undo stacking is disabled.";
        logstream(Logger::instance(), LogLevel::Error, LogSink::Both) << message;
        throw std::runtime_error(message);
    }
    m_undoStack->beginMacro(text);
}

void Document::endMacro()
{
    m_undoStack->endMacro();
}

std::unique_ptr<Document::ISilencer> Document::silence()
{
    return std::make_unique<silencer>(this);
}

void Document::registerStore(std::shared_ptr<DataStore> store)
{
    // Keyed by address: a new address is added and connected, and the same live store registered
    // again returns without a second connection.
    const auto [entry, added] = m_stores.try_emplace(store.get(), store);
    if (!added) {
        if (entry->second.lock() == store)
            return;
        // The store registered at this address has died unseen; the new one takes its place.
        entry->second = store;
    }
    // Qt::UniqueConnection keeps one destroyed connection per store, so its registry entry is
    // removed once when it dies.
    connect(store.get(), &QObject::destroyed, this, &Document::unregisterStore, Qt::UniqueConnection);
}

void Document::unregisterStore(QObject *obj)
{
    // obj is already past the DataStore destructor, so it is matched by address only.
    if (m_stores.erase(addressOf(obj)) > 0)
        disconnect(obj, nullptr, this, nullptr);
}

std::shared_ptr<DataStore> Document::findStore(const DataStore *store) const
{
    const auto found = m_stores.find(const_cast<DataStore *>(store));
    // lock yields empty as soon as the last shared owner lets go, even before destroyed removes
    // the entry, so a dying store is never handed out again.
    return found == m_stores.end() ? nullptr : found->second.lock();
}

const QMetaObject &Document::storeClass(const QString &className) const
{
    const int typeId = pointerTypeId(className);
    if (typeId == QMetaType::UnknownType)
        throw error::exception(toUtf8StdString(className) + "* is unknown to the meta system.", error::show);
    return storeClass(typeId);
}

const QMetaObject &Document::storeClass(int typeId) const
{
    const QMetaObject *meta = QMetaType::metaObjectForType(typeId);
    if (!meta)
        throw error::exception("Can not retrieve QMetaObject for given type.", error::show);
    return *meta;
}

std::shared_ptr<DataStore> Document::createStore(const QString &className)
{
    return createStore(storeClass(className));
}

std::shared_ptr<DataStore> Document::createStore(int typeId)
{
    return createStore(storeClass(typeId));
}

std::shared_ptr<DataStore> Document::createStore(const QMetaObject &storeClass)
{
    const QMetaObject *meta = &storeClass;
    QObject *object = nullptr;
    Document *self = this;
    // The CreateInstance call writes the new object into arguments[0] and reads the constructor's
    // single argument, the document, from arguments[1].
    void *arguments[] = { &object, &self };
    const int constructor = documentConstructor(meta);
    // A missing constructor, or a static call that does not report success with a negative result,
    // leaves object null.
    if (constructor < 0 || meta->static_metacall(QMetaObject::CreateInstance, constructor, arguments) >= 0)
        object = nullptr;
    auto *store = qobject_cast<DataStore *>(object);
    // An object that is not a DataStore is deleted here because nothing else owns it; deleting
    // null does nothing.
    if (!store) {
        delete object;
        throw error::exception("Object construction failed.", error::show);
    }
    std::shared_ptr<DataStore> shared(store);
    registerStore(shared);
    return shared;
}

std::shared_ptr<DataStore> Document::createStoreLike(const DataStore &store)
{
    // Uses the runtime class name, so a subclass yields a new store of that subclass, provided its
    // pointer type is known to the meta system.
    return createStore(QString::fromLatin1(store.metaObject()->className()));
}

void Document::reset()
{
    const UndoMacro macro(this, QStringLiteral("Reset"));
    m_model->resetProperties();
    m_timeline->resetProperties();
}

void Document::setModel(std::shared_ptr<DataStore> newModel)
{
    if (!newModel)
        throw error::exception("Document root object can not be null.");
    if (newModel == m_model)
        return;
    // The old root stops driving documentChanged; only the current root's modelChanged reaches the
    // document.
    if (m_model)
        disconnect(m_model.get(), &DataStore::modelChanged, this, &Document::documentChanged);
    std::shared_ptr<DataStore> oldModel = std::move(m_model);
    m_model = std::move(newModel);
    connect(m_model.get(), &DataStore::modelChanged, this, &Document::documentChanged, Qt::DirectConnection);
    // Only a replacement is recorded, so the first root ever set is not undoable; the command's
    // own setModel calls run silenced and push nothing further.
    if (oldModel && isUndoEnabled())
        m_undoStack->push(new CommandDocumentChangeModel(QString(), this, rootModel, oldModel, m_model));
    emit modelObjectChanged();
    emit documentChanged();
}

void Document::setTimeline(std::shared_ptr<animation::Timeline> newTimeline)
{
    if (newTimeline == m_timeline)
        return;
    if (m_timeline)
        disconnect(m_timeline.get(), &DataStore::modelChanged, this, &Document::animationChanged);
    std::shared_ptr<animation::Timeline> oldTimeline = std::move(m_timeline);
    m_timeline = std::move(newTimeline);
    if (m_timeline)
        connect(m_timeline.get(), &DataStore::modelChanged, this, &Document::animationChanged,
                Qt::DirectConnection);
    if (oldTimeline && isUndoEnabled())
        m_undoStack->push(
                new CommandDocumentChangeModel(QString(), this, timelineModel, oldTimeline, m_timeline));
    emit timelineObjectChanged();
}

void Document::serialize(const std::shared_ptr<IDocumentWriter> &writer, const QVariant &option)
{
    QVariantMap map;
    map.insert(QStringLiteral("type"), QString::fromLocal8Bit(metaObject()->className()));
    map.insert(QStringLiteral("version"), m_versionSource->version());
    map.insert(QStringLiteral("root"), m_model->serialize());
    map.insert(QStringLiteral("animations"), m_timeline->serialize());
    writer->write(map, option);
    emit documentSerialized();
}

void Document::deserialize(const std::shared_ptr<IDocumentReader> &reader)
{
    const QVariantMap map = reader->read();
    const QString className = QString::fromLocal8Bit(metaObject()->className());
    const QString storedType = map.value(QStringLiteral("type")).toString();
    // The type is checked before any store is made, so a mismatch throws with the document
    // untouched.
    if (storedType != className) {
        throw error::exception(toUtf8StdString("Document loading failed due to type mismatch, loading '"
                                               + className + "' with data from '" + storedType + "'"));
    }
    {
        const UndoMacro macro(this, QStringLiteral("Document loading"));
        // The new root has the current root's class and is filled before setModel installs it, so
        // listeners of modelObjectChanged see it already loaded.
        const std::shared_ptr<DataStore> root = createStoreLike(*m_model);
        root->deserialize(map.value(QStringLiteral("root")).toMap(), false);
        setModel(root);
        const auto animations = map.find(QStringLiteral("animations"));
        // Without an "animations" entry, the current timeline stays.
        if (animations != map.end()) {
            const std::shared_ptr<DataStore> timeline = createStoreLike(*m_timeline);
            timeline->deserialize(animations->toMap(), false);
            setTimeline(std::dynamic_pointer_cast<animation::Timeline>(timeline));
        }
    }
    // Emitted after the block has ended the macro.
    emit documentDeserialized();
}

void Document::runStoreHandlers()
{
    if (m_storeHandlers.isEmpty())
        return;
    std::set<std::shared_ptr<DataStore>> submodels;
    // The set orders the sub-models by address and holds each one once, even when several masters
    // hold it.
    m_model->collectSubmodels(submodels, true);
    for (const std::shared_ptr<DataStore> &store : submodels) {
        if (!store)
            continue;
        for (const std::shared_ptr<IStoreHandler> &handler : qAsConst(m_storeHandlers))
            handler->handle(store);
    }
}

} // namespace toolbox::qt::model
