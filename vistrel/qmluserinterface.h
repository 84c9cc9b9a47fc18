#pragma once

#include <QColor>
#include <QJSValue>
#include <QObject>
#include <QVariant>

class QWidget;

// The QML singleton Ui: native alerts, the colour, file and folder dialogs and context menus for the
// QML of one engine, parented to the widget that hosts that engine (which may be null).
// The engine owns each instance; the hosting widget is also its QObject parent. Callbacks from QML
// are connected with this object as context, so none runs once the engine is gone. GUI thread only.
class QmlUserInterface : public QObject
{
    Q_OBJECT
public:
    explicit QmlUserInterface(QWidget *widget);

    Q_INVOKABLE void showInfoMessage(QString title, QString text, QJSValue then);
    Q_INVOKABLE void showErrorMessage(QString title, QString text, QJSValue then);
    Q_INVOKABLE QVariant openColorDialog(QColor current);
    Q_INVOKABLE QString openFileDialog(QString title, QString current, QVariantList filters);
    Q_INVOKABLE QString saveFileDialog(QString title, QString current, QVariantList filters);
    Q_INVOKABLE QString openFolderDialog(QString title, QString current);
    Q_INVOKABLE void showPopupMenu(int x, int y, QJSValue items);

private:
    QWidget *widget;
};
