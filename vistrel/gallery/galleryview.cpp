/*
 * The generation is set as a context property before the source, so the page can read it when
 * first loaded; readiness is the root's own "ready" property.
 */
#include "galleryview.h"

#include <QQmlContext>
#include <QQuickItem>

GalleryView::GalleryView(const QString &generation, QWidget *parent) : QmlWidget(nullptr, parent)
{
    rootContext()->setContextProperty(QStringLiteral("galleryGeneration"), generation);
    setResizeMode(QQuickWidget::SizeViewToRootObject);
    setSource(QUrl(QStringLiteral("qrc:/gallery/Gallery.qml")));
}

bool GalleryView::isReady() const
{
    return rootObject() && rootObject()->property("ready").toBool();
}
