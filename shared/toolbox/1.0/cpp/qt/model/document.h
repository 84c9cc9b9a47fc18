#pragma once

#include "toolbox/qt/model/undostackptr.h"

#include <QList>
#include <QObject>
#include <QVariantMap>

#include <map>
#include <memory>

namespace toolbox::qt::model {

class DataStore;
class IDocumentReader;
class IDocumentWriter;
class IStoreHandler;
class IVersionSource;

namespace animation {
class Timeline;
}

// Owns one tree of stores: the root model, the animation timeline and an optional undo stack on which
// every undoable change of its stores is recorded. It keeps a registry of the stores made for it
// (weakly, by address), makes stores by class name through the meta system, turns recording off while
// a silencer lives, and writes itself to a QVariantMap with "type", "version", "root" and "animations"
// and reads such a map back as one undo step.
//
// Threads: a document, its stores and its undo stack live in one thread; connections are direct.
class Document : public QObject
{
    Q_OBJECT
    // The root model for QML, owned by the document.
    Q_PROPERTY(toolbox::qt::model::DataStore *model READ modelObject NOTIFY modelObjectChanged)

public:
    // Keeps undo recording off while it lives.
    class ISilencer
    {
    public:
        virtual ~ISilencer();
    };
    class CommandDocumentChangeModel;

    Document(std::shared_ptr<IVersionSource> versionSource,
             QList<std::shared_ptr<IStoreHandler>> storeHandlers, UndoStackPtr undoStack);
    ~Document() override;

    std::shared_ptr<DataStore> model() const { return m_model; }
    DataStore *modelObject() const;
    std::shared_ptr<animation::Timeline> timeline() const { return m_timeline; }
    QUndoStack *undoStack() const { return m_undoStack.data(); }

    // Recording is active exactly when there is an undo stack and it is enabled.
    bool isUndoEnabled() const;
    void setUndoEnabled(bool enabled);
    // Throws std::runtime_error "Can not group undo stack while undo stacking is disabled." while
    // recording is not active. Close each successful beginMacro with endMacro (UndoMacro does).
    void beginMacro(const QString &text);
    void endMacro();
    std::unique_ptr<ISilencer> silence();

    void registerStore(std::shared_ptr<DataStore> store);
    // The registered store at that address while it lives, else empty.
    std::shared_ptr<DataStore> findStore(const DataStore *store) const;
    // How many stores the registry holds; a store leaves it when it is destroyed.
    std::size_t storeCount() const { return m_stores.size(); }
    // A new registered store of the class registered as className + "*", built through its invokable
    // constructor taking a toolbox::qt::model::Document*; throws toolbox::error::exception (flag 1).
    std::shared_ptr<DataStore> createStore(const QString &className);
    std::shared_ptr<DataStore> createStore(int typeId);
    // Throws "Object construction failed." (flag 1) for a class without that constructor.
    std::shared_ptr<DataStore> createStore(const QMetaObject &storeClass);
    // The class that createStore makes for a name or a meta type id, with the same errors.
    const QMetaObject &storeClass(const QString &className) const;
    const QMetaObject &storeClass(int typeId) const;

    // Resets the root model and the timeline, as one undo step while recording.
    void reset();

    // Throws toolbox::error::exception "Document root object can not be null." for an empty model.
    virtual void setModel(std::shared_ptr<DataStore> newModel);
    virtual void setTimeline(std::shared_ptr<animation::Timeline> newTimeline);
    virtual void serialize(const std::shared_ptr<IDocumentWriter> &writer, const QVariant &option);
    // Throws toolbox::error::exception on a "type" of another document class, changing nothing.
    virtual void deserialize(const std::shared_ptr<IDocumentReader> &reader);
    // Hands every sub-model of the root, in address order, to every store handler in list order.
    virtual void runStoreHandlers();

signals:
    void documentChanged();
    void animationChanged();
    void modelObjectChanged();
    void timelineObjectChanged();
    void documentSerialized();
    void documentDeserialized();

protected slots:
    void unregisterStore(QObject *obj);

private:
    friend class silencer;

    std::shared_ptr<DataStore> createStoreLike(const DataStore &store);

    std::shared_ptr<DataStore> m_model;
    std::shared_ptr<IVersionSource> m_versionSource;
    QList<std::shared_ptr<IStoreHandler>> m_storeHandlers;
    UndoStackPtr m_undoStack;
    bool m_undoEnabled = true;
    std::shared_ptr<animation::Timeline> m_timeline;
    std::map<DataStore *, std::weak_ptr<DataStore>> m_stores;
};

} // namespace toolbox::qt::model
