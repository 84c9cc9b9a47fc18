/*
 * Turns the URL strings into mime data and sends the item's window a drag enter, then a drop or a
 * drag leave, at the item's point mapped into scene coordinates.
 */
#include "dropsender.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

bool DropSender::drop(QQuickItem *item, qreal x, qreal y, const QStringList &urls)
{
    if (!item || !item->window())
        return false;
    QList<QUrl> list;
    for (const QString &url : urls)
        list.append(QUrl(url));
    QMimeData data;
    data.setUrls(list);
    const QPoint at = item->mapToScene(QPointF(x, y)).toPoint();

    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(item->window(), &enter);
    // A refused enter still gets its leave, so the window ends the drag as it would after a real
    // one.
    if (!enter.isAccepted()) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(item->window(), &leave);
        return false;
    }
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(item->window(), &dropped);
    return true;
}
