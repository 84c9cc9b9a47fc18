#pragma once

#include <QString>

#include <list>
#include <utility>

// Key paths name one value inside a tree of stores as seen from a root: property names joined by
// dots, a list element addressed by its index behind the name (items[2]). Empty parts are skipped,
// so "a..b" reads as "a.b" and "", "." and ".." name the root itself. Every component but the last
// leads to a sub-model; the last is a registered property of the store reached, or "*" for any.
//
// Threads: that of the stores.
namespace toolbox::qt::model {

class DataStore;

// A store and a name inside it: a property, "" for the store itself or "*" for any property. The
// pointer is plain: a link never keeps its store alive.
using KeyPathLink = std::pair<DataStore *, QString>;
// The links of a key path in order; the first store is the root, each later one is reached through
// the link before it.
using KeyPathLinks = std::list<KeyPathLink>;

// Clears `links` and fills it; true when every link was found. A last component that is neither "*"
// nor a property of the store reached throws toolbox::error::exception "Property not found: " + it;
// a name on the way that a store does not hold raises that store's own error.
bool resolveKeyPath(DataStore *root, const QString &keyPath, KeyPathLinks &links);
// As resolveKeyPath; also throws "Given key path does not exists." when a link on the way holds no
// sub-model or an index lies outside its list.
KeyPathLinks keyPathLinks(DataStore *root, const QString &keyPath);
bool keyPathExists(DataStore *root, const QString &keyPath);

// Whether the component names a list element ("items[3]").
bool isIndexedKey(const QString &component);
// The property name and the index of an indexed component: the text up to the first "[", and the
// base-10 number after it up to a further "[" with every "]" removed; text that is no number reads 0.
std::pair<QString, int> splitIndexedKey(const QString &component);

} // namespace toolbox::qt::model
