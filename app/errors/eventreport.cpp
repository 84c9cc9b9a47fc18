/*
 * Each setter stores a new value and notifies only when it differs, so repeating a value sends no
 * signal.
 */
#include "errors/eventreport.h"

EventReport::EventReport(QObject *parent) : QObject(parent) { }

void EventReport::setType(const QString &type)
{
    if (type == type_)
        return;
    type_ = type;
    emit typeChanged();
}

void EventReport::setMessage(const QString &message)
{
    if (message == message_)
        return;
    message_ = message;
    emit messageChanged();
}
