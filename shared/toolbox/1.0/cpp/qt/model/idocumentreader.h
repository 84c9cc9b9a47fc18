#pragma once

#include <QVariant>

namespace toolbox::qt::model {

// Where a document reads its serialised map from; supplied by the document's user.
class IDocumentReader
{
public:
    virtual ~IDocumentReader() = default;
    virtual QVariantMap read() = 0;
};

} // namespace toolbox::qt::model
