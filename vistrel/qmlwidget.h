#pragma once

#include "vistrel/vistrelglobal.h"

#include <QQuickWidget>

class QQmlEngine;

// A QQuickWidget whose engine can import RavelinUI (":/qml-shared") and find its hosting widget again
// through fromEngine(), which the Ui singleton uses to parent its dialogs, menus and alerts.
// The first QmlWidget made in a process registers Ui for RavelinUI 1.0 and 2.0 and pins the Qt Quick
// Controls 2 style to "Default". GUI thread only.
class VISTREL_EXPORT QmlWidget : public QQuickWidget
{
public:
    // presenter, when not null, becomes the context property "presenter"; the caller keeps it.
    explicit QmlWidget(QObject *presenter, QWidget *parent = nullptr);
    QmlWidget(const QUrl &source, QObject *presenter, QWidget *parent = nullptr);
    ~QmlWidget() override;

    // The QmlWidget that owns engine, or null when engine never belonged to one.
    static QmlWidget *fromEngine(const QQmlEngine *engine);

    void setContextProperty(const QString &name, QObject *value);

    // True until the first QmlWidget registers the Ui singleton.
    static bool m_bFirstRun;
};
