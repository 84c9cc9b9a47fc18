#pragma once

#include <QObject>
#include <QVariant>

// A small object tree to listen on: an object child, an int with and one without a NOTIFY signal,
// and a variant that may or may not hold an object.
class Node : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Node *child READ child WRITE setChild NOTIFY childChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int quiet READ quiet WRITE setQuiet)
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY itemChanged)

public:
    using QObject::QObject;

    Node *child() const { return m_child; }
    void setChild(Node *child)
    {
        m_child = child;
        emit childChanged();
    }
    int value() const { return m_value; }
    void setValue(int value)
    {
        m_value = value;
        emit valueChanged();
    }
    int quiet() const { return m_quiet; }
    void setQuiet(int quiet) { m_quiet = quiet; }
    QVariant item() const { return m_item; }
    void setItem(const QVariant &item)
    {
        m_item = item;
        emit itemChanged();
    }

signals:
    void childChanged();
    void valueChanged();
    void itemChanged();

private:
    Node *m_child = nullptr;
    int m_value = 0;
    int m_quiet = 0;
    QVariant m_item = QVariant::fromValue<QObject *>(nullptr);
};
