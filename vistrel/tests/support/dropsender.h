#pragma once

#include <QObject>
#include <QStringList>

class QQuickItem;

// Drops URLs on a Qt Quick item as the window system would: drag enter, then the drop when the item
// took the drag, else drag leave. For QML tests, as the context property "drops". GUI thread only.
class DropSender : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Drops urls at (x, y) in item's coordinates; returns whether the item took the drag.
    Q_INVOKABLE static bool drop(QQuickItem *item, qreal x, qreal y, const QStringList &urls);
};
