#pragma once

#include <memory>

namespace toolbox::qt::model {

class DataStore;

// Receives every sub-model of a document's root when the document runs its store handlers; supplied by the
// document's user.
class IStoreHandler
{
public:
    virtual ~IStoreHandler() = default;
    virtual void handle(std::shared_ptr<DataStore> store) = 0;
};

} // namespace toolbox::qt::model
