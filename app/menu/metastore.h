#pragma once

#include <QObject>

// An empty QObject of the application's own meta-object type; it carries nothing of its own.
// The application deliberately makes none. GUI thread only.
class MetaStore : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
};
