#pragma once

#include "vistrel/qmlwidget.h"

// The gallery page of one RavelinUI generation ("1.0", "2.0" or "2.1") in a QML widget sized to the
// page. The page is ready to be pictured once isReady() is true. GUI thread only.
class GalleryView : public QmlWidget
{
public:
    explicit GalleryView(const QString &generation, QWidget *parent = nullptr);

    bool isReady() const;
};
