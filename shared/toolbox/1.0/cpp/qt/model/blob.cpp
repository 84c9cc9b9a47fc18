#include "toolbox/qt/model/blob.h"

#include "toolbox/qt/boundary/boundary.h"

namespace toolbox::qt::model {

Blob::Blob(Document *doc) : DataStore(doc), m_data(this, QStringLiteral("data"))
{
    registerProperty("data", QByteArray());
}

QByteArray Blob::data() const
{
    return m_data.get();
}

// The property's setter, where QML writes: what the write throws is raised as an error event.
void Blob::setData(const QByteArray &bytes)
{
    catchAtBoundary(TOOLBOX_ERROR_HERE, [&] {
        if (data() != bytes)
            setDataProperty(m_data.name(), bytes);
    });
}

} // namespace toolbox::qt::model
