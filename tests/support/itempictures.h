#pragma once

#include <QColor>
#include <QImage>
#include <QObject>

class QQuickItem;

// A picture of an item as drawn, read pixel by pixel in the item's own coordinates.
class ItemPicture : public QObject
{
    Q_OBJECT
public:
    explicit ItemPicture(const QImage &image) : image(image) { }

    Q_INVOKABLE QColor pixel(int x, int y) const { return image.pixelColor(x, y); }

private:
    QImage image;
};

// Takes pictures of items for QML tests (as "pictures") that check what a person would see. A
// window's own picture is empty on the headless platform, so the item draws itself and what it holds
// into an image of its own. GUI thread only.
class ItemPictures : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A picture of item (an ItemPicture, owned by the caller), or null when it could not be drawn
    // within a generous wait.
    Q_INVOKABLE QObject *take(QQuickItem *item);
};
