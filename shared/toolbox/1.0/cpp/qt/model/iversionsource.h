#pragma once

namespace toolbox::qt::model {

// The format version that a document writes; supplied by the document's user.
class IVersionSource
{
public:
    virtual ~IVersionSource() = default;
    virtual int version() const = 0;
};

} // namespace toolbox::qt::model
