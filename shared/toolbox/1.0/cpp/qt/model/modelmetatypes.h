#pragma once

namespace toolbox::qt::model {

// Registers, once per process, the meta types the framework's stores travel in: the pointer types of
// its own store classes (so a document can make them by class name when it reads a map), the
// sub-model shared pointer "std::shared_ptr<toolbox::qt::model::DataStore>", QList<QObject*> and
// "UndoStackPtr"; and the paper lengths with their comparisons, which assignment relies on. Every store's
// constructor calls it; thread-safe.
void registerModelMetaTypes();

} // namespace toolbox::qt::model
