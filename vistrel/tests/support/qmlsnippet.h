#pragma once

#include <QString>
#include <QStringList>

class QObject;
class QQmlEngine;

// Small QML texts made into objects for tests. GUI thread only.
namespace QmlSnippet {

// The object made from qml in engine (owned by the caller), or null after printing the errors.
QObject *create(QQmlEngine *engine, const QString &qml);

// The RavelinUI files (paths inside the module, such as "2.0/Label.qml") that engine loads while it
// makes qml, in the order it asks for them; the file of a type that qml uses comes before the files
// that file uses in turn. made receives the object (owned by the caller) or null.
QStringList moduleFilesLoaded(QQmlEngine *engine, const QString &qml, QObject **made);

} // namespace QmlSnippet
