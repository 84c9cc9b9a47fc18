#pragma once

#include "toolbox/qt/model/dataproperty.h"
#include "toolbox/qt/model/datastore.h"

#include <QByteArray>

namespace toolbox::qt::model {

// A store holding one byte array in its data property "data", serialised and undoable like any other.
// Threads: that of its document.
class Blob : public DataStore
{
    Q_OBJECT
    // The bytes held.
    Q_PROPERTY(QByteArray data READ data WRITE setData NOTIFY dataChanged)

public:
    Q_INVOKABLE explicit Blob(toolbox::qt::model::Document *doc);

    QByteArray data() const;
    // Bytes equal to those held change nothing and record nothing.
    void setData(const QByteArray &bytes);

signals:
    void dataChanged();

private:
    DataProperty<QByteArray> m_data;
};

} // namespace toolbox::qt::model
