#pragma once

#include <QMap>
#include <QObject>
#include <QVarLengthArray>
#include <QVariant>

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace toolbox::qt::model {

class CommandModel;
class Document;

// The base of every model object. Its data lives in named data properties that the class and its
// subclasses register in their constructors; every write goes through one assignment path: convert to
// the registered type, clamp, compare, store, record an undo command on the document's stack, notify.
//
// A store may hold other stores (sub-models) through std::shared_ptr values in its properties; each
// sub-model observes the stores that hold it (its masters) and derives from them the top-most store
// and the dotted key path of any of its properties. No store is ever its own master, directly or
// through others: an assignment that would make it one throws and changes nothing. A store writes
// itself to a QVariantMap tagged with its class name under "model_type" and reads such a map back.
//
// Threads: a store, its sub-models and its document live in the thread that made them; every method
// runs there and every connection is direct.
class DataStore : public QObject
{
    Q_OBJECT

public:
    enum Kind : int { kindValue = 0, kindSubmodel = 1 };
    enum Flag : quint8 { flagSerialized = 1, flagUndoable = 2 };

    // The registration record of one data property.
    struct sDataPropertyInfo
    {
        int valueType = QMetaType::UnknownType; // of the default value
        int propertyType = QMetaType::UnknownType; // of the class's own Qt property of that name, if any
        QVariant defaultValue;
        QVariant minimum; // invalid: no lower bound
        QVariant maximum; // invalid: no upper bound
        QVariant value;
        int kind = kindValue;
        int mergeMode = 0; // 1: successive undo commands of the property may merge
        quint8 flags = flagSerialized | flagUndoable;
    };

    // Given the top-most store and the key path of a changed property, a new undo command or null.
    using CommandFactory = std::function<CommandModel *(const std::pair<DataStore *, QString> &)>;

    Q_INVOKABLE explicit DataStore(toolbox::qt::model::Document *doc);
    ~DataStore() override;

    virtual void notifyPropertyChanged(const QString &name);
    virtual void resetProperty(const QString &name);
    virtual void resetProperties();
    virtual bool hasDataProperty(const QString &name) const;
    // Both throw toolbox::error::exception "Data property not found: " + name for an unknown name. The
    // reference they give holds until the store registers another property.
    virtual sDataPropertyInfo &dataPropertyInfo(const QString &name);
    virtual const QVariant &dataProperty(const QString &name);
    virtual void setDataProperty(const QString &name, const QVariant &value);
    virtual QVariantMap serialize();
    virtual void deserialize(const QVariantMap &data, bool reset);
    virtual void emitModelChanged();
    // The name under which this store holds `submodel`; empty when it does not.
    virtual QString keyOfSubmodel(const DataStore *submodel);
    virtual void collectSubmodels(std::set<std::shared_ptr<DataStore>> &out, bool recursive);

    // Runs `action` as one undo macro named `text` while the document records undo.
    void blobAction(const QString &text, const std::function<void()> &action);
    // The top-most store and the dotted key path of property `name` (of this store when empty).
    std::pair<DataStore *, QString> keyPathOf(const QString &name);
    bool isUndoExcluded();
    DataStore *master() const;
    std::set<DataStore *> masterModels() const;
    bool addMaster(DataStore *master);
    void removeMaster(DataStore *master);
    std::shared_ptr<DataStore> sharedFromDocument() const;
    bool isDeserializing() const { return m_deserializing; }
    void setDataPropertyFlags(const QString &name, quint8 flags);
    void setDataPropertyMergeMode(const QString &name, int mode);
    Document *document() const { return m_document; }

signals:
    void modelChanged();
    void dataPropertyChanged(toolbox::qt::model::DataStore *object, QString propertyName);

protected:
    virtual QVariant clampValue(const QVariant &value, const QVariant &defaultValue, const QVariant &minimum,
                                const QVariant &maximum);
    virtual void pushUndoCommand(const QString &name, const CommandFactory &factory);
    virtual void registerProperty(const char *name, const QVariant &defaultValue,
                                  const QVariant &minimum = QVariant(), const QVariant &maximum = QVariant(),
                                  int kind = kindValue);
    virtual void propertyFromVariant(const QString &name, sDataPropertyInfo &info, const QVariant &data,
                                     bool reset);
    virtual QVariant propertyToVariant(const QString &name, const sDataPropertyInfo &info);
    // Whether the stored value changed.
    virtual bool assignProperty(const QString &name, sDataPropertyInfo &info, const QVariant &value);
    // The document that makes stores by class; throws toolbox::error::exception (flag 1) when there is none.
    Document &storeFactory() const;
    // Throws toolbox::error::exception (flag 1) when one of the sub-models is this store or one that holds
    // it, directly or through other stores: holding it would make a store its own master.
    void refuseCycles(const QVariantList &submodels) const;

private slots:
    void rootDestroyed(QObject *master);

private:
    bool isHeldWithoutUndo(const DataStore *submodel) const;
    bool canRecordUndo() const;
    // Whether metaObject() is the class's own, lasting as long as the program, rather than a dynamic one.
    bool hasStaticClass() const;

    Document *m_document;
    // A set of stores in address order; a small array, as few masters hold one store.
    using StoreSet = QVarLengthArray<DataStore *, 2>;

    StoreSet m_masters;
    // The masters whose destruction this store is connected to: those in m_masters and any removed since.
    StoreSet m_watchedMasters;
    bool m_deserializing = false;
    // The data properties in name order, in one array: a store has a few and reads them often.
    using PropertyList = std::vector<std::pair<QString, sDataPropertyInfo>>;

    PropertyList::iterator findProperty(const QString &name);

    PropertyList m_properties;
};

// The sub-model a QVariant holds: the stored pointer for the shared-pointer type, otherwise whatever
// QVariant::convert makes of it, otherwise empty.
std::shared_ptr<DataStore> submodelFromVariant(const QVariant &value);
QVariant variantFromSubmodel(std::shared_ptr<DataStore> submodel);
// The store a QVariant holds, without taking a share of it; null when it holds none.
DataStore *storeIn(const QVariant &value);

} // namespace toolbox::qt::model

Q_DECLARE_METATYPE(std::shared_ptr<toolbox::qt::model::DataStore>)
