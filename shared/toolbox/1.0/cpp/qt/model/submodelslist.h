#pragma once

#include "toolbox/qt/model/datastore.h"

#include <QList>

namespace toolbox::qt::model {

// A store holding an ordered list of sub-models in its data property "items": a QVariantList whose
// elements each hold a non-empty std::shared_ptr<DataStore>. The list is the master of each item; an
// item's key in key paths is "items[i]". The list serialises as the items' own maps and reads such a
// list back, keeping the current items when the classes match position by position. While the
// document records undo, every change of the list is one undo step that keeps the two whole lists.
//
// Threads: that of its document, as for every store.
class SubmodelsList : public DataStore
{
    Q_OBJECT
    // The items as objects for QML, in list order.
    Q_PROPERTY(QList<QObject *> items READ items NOTIFY itemsChanged)

public:
    Q_INVOKABLE explicit SubmodelsList(toolbox::qt::model::Document *doc);
    ~SubmodelsList() override;

    void notifyPropertyChanged(const QString &name) override;
    void resetProperty(const QString &name) override;
    void resetProperties() override;
    QString keyOfSubmodel(const DataStore *submodel) override;
    void collectSubmodels(std::set<std::shared_ptr<DataStore>> &out, bool recursive) override;

    // Detaches the items that left the list and attaches the new ones.
    virtual void itemsReplaced(const QVariantList &oldItems, const QVariantList &newItems);
    // Called after an item was inserted; for subclasses.
    virtual void itemAdded(std::shared_ptr<DataStore> item);
    // Whether the list takes the item; every item here.
    virtual bool acceptsItem(std::shared_ptr<DataStore> item);
    // Creates an item of the named class through the document and appends it.
    Q_INVOKABLE virtual bool append(const QString &typeName);
    virtual bool appendItem(std::shared_ptr<DataStore> item);
    // Places the item after the element at `index`: -1 (or less) puts it first, the last index (or
    // more) last. One undo macro "New element".
    virtual bool insertItem(int index, std::shared_ptr<DataStore> item);
    // Puts the item in place of the element at `index`; false, changing nothing, outside the list.
    virtual bool replaceItem(int index, std::shared_ptr<DataStore> item);

    Q_INVOKABLE int count();
    // Removes the item at `index`; nothing outside the list.
    Q_INVOKABLE void erase(int index);
    Q_INVOKABLE int indexOf(toolbox::qt::model::DataStore *item) const;
    // The item at `index`; null outside the list.
    std::shared_ptr<DataStore> item(int index);
    QVariantList itemsList();
    void setItemsList(const QVariantList &items);
    QList<QObject *> items() const { return m_itemObjects; }

signals:
    void itemsChanged();

protected:
    void propertyFromVariant(const QString &name, sDataPropertyInfo &info, const QVariant &data,
                             bool reset) override;
    QVariant propertyToVariant(const QString &name, const sDataPropertyInfo &info) override;
    bool assignProperty(const QString &name, sDataPropertyInfo &info, const QVariant &value) override;

private:
    bool placeItem(int index, std::shared_ptr<DataStore> item, bool replace);
    void readItems(const QVariant &data, bool reset);

    QList<QObject *> m_itemObjects;
};

} // namespace toolbox::qt::model
