#pragma once

#include <QObject>

// The process-wide start-up object: its constructor does what must happen before the Qt
// application object exists (SIGPIPE ignored, the command line and its mode, Qt attributes,
// environment, QML types); init() what needs it (log, error handlers, settings written at every
// start, banner, and outside the installer child the controller with its window). Its destructor
// closes the controller and removes the Qt message handler. Owned by the Application, which it
// outlives by nothing. Main thread only.
class GlobalInitializer : public QObject
{
    Q_OBJECT
public:
    GlobalInitializer(int argc, char **argv);
    ~GlobalInitializer() override;

    void init();
};
