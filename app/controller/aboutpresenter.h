#pragma once

#include <QObject>
#include <QString>

// What the QML sees as app.about: the running version, whether it is a beta and the copyright
// year. changed() fires once, on the first turn of the event loop after the presenter was made, so
// bindings made meanwhile are evaluated again. GUI thread only.
class AboutPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version NOTIFY changed)
    Q_PROPERTY(bool betaVersion READ betaVersion NOTIFY changed)
    Q_PROPERTY(int year READ year NOTIFY changed)

public:
    AboutPresenter();

    QString version() const;
    bool betaVersion() const { return false; }
    int year() const { return 2021; }

signals:
    void changed();
};
