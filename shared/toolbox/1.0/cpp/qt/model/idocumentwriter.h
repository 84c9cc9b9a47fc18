#pragma once

#include <QVariant>

namespace toolbox::qt::model {

// Where a document writes its serialised map to, with the option that serialize was given; supplied by the
// document's user.
class IDocumentWriter
{
public:
    virtual ~IDocumentWriter() = default;
    virtual void write(const QVariantMap &map, const QVariant &option) = 0;
};

} // namespace toolbox::qt::model
