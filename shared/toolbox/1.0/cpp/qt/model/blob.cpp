#include "qt/model/blob.h"

namespace toolbox::qt::model {

Blob::Blob(Document *doc) : DataStore(doc), m_data(this, QStringLiteral("data"))
{
    registerProperty("data", QByteArray());
}

QByteArray Blob::data() const
{
    return m_data.get();
}

void Blob::setData(const QByteArray &bytes)
{
    if (data() == bytes)
        return;
    setDataProperty(m_data.name(), bytes);
}

} // namespace toolbox::qt::model
