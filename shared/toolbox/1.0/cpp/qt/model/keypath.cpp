/*
 * Resolves a dotted key path such as "a.items[2].b" from a root store into the store and property
 * links it passes through. Every component but the last must lead to a sub-model, and the last
 * must be a data property of the store reached, or "*".
 */
#include "toolbox/qt/model/keypath.h"

#include "toolbox/error/exception.h"
#include "toolbox/qt/model/datastore.h"
#include "toolbox/system/stringconversions.h"

#include <QVector>

namespace toolbox::qt::model {

bool isIndexedKey(const QString &component)
{
    return component.contains('[');
}

std::pair<QString, int> splitIndexedKey(const QString &component)
{
    const int open = component.indexOf('[');
    if (open < 0)
        return { component, 0 };
    const int further = component.indexOf('[', open + 1);
    // Only the first index counts: "items[2][5]" takes "2]", drops the ']' and gives ("items", 2);
    // a non-number such as "[x]" gives 0.
    QString number = component.mid(open + 1, further < 0 ? -1 : further - open - 1);
    number.remove(']');
    return { component.left(open), number.toInt() };
}

bool resolveKeyPath(DataStore *root, const QString &keyPath, KeyPathLinks &links)
{
    links.clear();
    // Empty parts are skipped, so "a..b" acts as "a.b", and an empty path yields the root with an
    // empty name.
    const QVector<QStringRef> components = keyPath.splitRef('.', Qt::SkipEmptyParts);
    if (components.isEmpty()) {
        links.emplace_back(root, QString());
        return true;
    }
    DataStore *current = root;
    for (int i = 0; i + 1 < components.size(); ++i) {
        std::shared_ptr<DataStore> next;
        const QString component = components.at(i).toString();
        if (isIndexedKey(component)) {
            const auto [name, index] = splitIndexedKey(component);
            links.emplace_back(current, name);
            const QVariantList list = current->dataProperty(name).toList();
            // A negative or too large index, or a value that is not a list, leaves next empty.
            if (index >= 0 && index < list.size())
                next = submodelFromVariant(list.at(index));
        } else {
            links.emplace_back(current, component);
            next = submodelFromVariant(current->dataProperty(component));
        }
        // A missing sub-model returns false with the links gathered so far; an unknown name in the
        // middle of the path still throws from dataProperty.
        if (!next)
            return false;
        current = next.get();
    }
    const QString last = components.last().toString();
    if (last != QLatin1String("*") && !current->hasDataProperty(last))
        throw error::exception("Property not found: " + toUtf8StdString(last));
    links.emplace_back(current, last);
    return true;
}

KeyPathLinks keyPathLinks(DataStore *root, const QString &keyPath)
{
    KeyPathLinks links;
    if (!resolveKeyPath(root, keyPath, links))
        throw error::exception("Given key path does not exists.");
    return links;
}

bool keyPathExists(DataStore *root, const QString &keyPath)
{
    KeyPathLinks links;
    // Returns false only for a broken sub-model chain; an unknown property name still throws.
    return resolveKeyPath(root, keyPath, links);
}

} // namespace toolbox::qt::model
