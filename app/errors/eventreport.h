#pragma once

#include <QObject>
#include <QString>

// One reported error event as the QML may list it: its kind ("Error", "Warning" or "Fatal Error")
// and its message. Made and owned by QtErrorHandling; on its thread only.
class EventReport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY messageChanged)

public:
    explicit EventReport(QObject *parent = nullptr);

    QString type() const { return type_; }
    QString message() const { return message_; }
    // Each notifies only when the value changes.
    void setType(const QString &type);
    void setMessage(const QString &message);

signals:
    void typeChanged();
    void messageChanged();

private:
    QString type_;
    QString message_;
};
