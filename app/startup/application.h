#pragma once

#include <QApplication>

#include <memory>

class GlobalInitializer;

// The Qt application object, named "Velumo" by "Quillmoor" with the application's version, owning
// the start-up object so that it goes first at shut-down. An exception out of the delivery of an
// event is kept and ends the event loop with -1 instead of unwinding through Qt (see
// ExceptionBoundary). Main thread only.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(std::shared_ptr<GlobalInitializer> initializer, int &argc, char **argv);
    ~Application() override;

    bool notify(QObject *receiver, QEvent *event) override;

private:
    std::shared_ptr<GlobalInitializer> initializer;
};

// Builds the start-up object and the application and runs the start-up; exceptions propagate.
std::shared_ptr<Application> createApplication(int &argc, char **argv);
