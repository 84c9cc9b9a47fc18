#pragma once

#include "vistrel/vistrelglobal.h"

#include <QDialog>
#include <QSharedPointer>

class QmlWidget;

// A dialog whose whole content is one QmlWidget. The QML root item sets the window: "title" (followed
// live), "resizable", "width", "height", "minimumSize" and "serializeTo", the key under which a
// presenter that implements IQmlDialogSerialization keeps the geometry. The presenter is shared with
// the caller, is the QML's context property "presenter", and closes the dialog by emitting closed().
// GUI thread only.
class VISTREL_EXPORT QmlDialog : public QDialog
{
    Q_OBJECT
public:
    explicit QmlDialog(QSharedPointer<QObject> presenter, QWidget *parent = nullptr);
    QmlDialog(const QUrl &url, QSharedPointer<QObject> presenter, QWidget *parent = nullptr);
    // Saves the geometry, then destroys the QML (and its engine) before it lets the presenter go.
    ~QmlDialog() override;

    // Loads the QML and applies the root's settings; a root with "serializeTo" has its stored
    // geometry restored on the next turn of the event loop, after the caller has shown the dialog.
    void load(const QUrl &url);
    QmlWidget *widget() const { return qmlWidget; }
    void restoreGeometryLater();

protected:
    // The first close only dismisses the open context menus.
    void closeEvent(QCloseEvent *event) override;

private slots:
    void onTitleChanged();

private:
    QSharedPointer<QObject> presenter;
    QmlWidget *qmlWidget;
    QString serializeKey;
};
