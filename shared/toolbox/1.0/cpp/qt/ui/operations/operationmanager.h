#pragma once

#include "toolbox/qt/ui/operations/longoperation.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>
#include <mutex>

namespace toolbox::qt::ui {

// One entry of a manager's snapshot.
struct OperationInfo
{
    bool running;
    QString title;
    QPointer<LongOperation> operation;
};

// Makes long operations and keeps a thread-safe list of those not yet finished or destroyed. The
// operations belong to the QML engine (JavaScript ownership), not to the manager; destroying the
// manager cancels the unfinished ones and waits for every started one.
//
// Threads: create and destroy the manager, and create operations, on the thread that owns them;
// snapshot() may run on any thread. An operation leaves the list on the thread that emits its
// finished() (a pool thread) or destroying().
class OperationManager : public QObject
{
    Q_OBJECT

public:
    explicit OperationManager(QObject *parent = nullptr);
    ~OperationManager() override;

    // A new operation, not yet started.
    LongOperation *createOperation(const LongOperation::Functor &functor, const QString &title,
                                   bool continuous);
    QList<OperationInfo> snapshot() const;

private:
    // Shared with the removal functions, which may still be running on a pool thread while the
    // manager goes away.
    struct Operations
    {
        std::mutex mutex;
        QList<LongOperation *> list;
    };
    std::shared_ptr<Operations> m_operations;
};

} // namespace toolbox::qt::ui
