#include "toolbox/qt/ui/operations/operationmanager.h"

#include <QQmlEngine>

namespace toolbox::qt::ui {

OperationManager::OperationManager(QObject *parent)
    : QObject(parent), m_operations(std::make_shared<Operations>())
{ }

// The list is copied under the lock and the waiting is done without it: a task that is finishing
// takes the lock on its pool thread to leave the list. An operation not started yet is cancelled
// too, so that starting it later finds the flag raised.
OperationManager::~OperationManager()
{
    QList<QPointer<LongOperation>> operations;
    {
        std::lock_guard<std::mutex> lock(m_operations->mutex);
        for (LongOperation *operation : qAsConst(m_operations->list))
            operations.append(operation);
    }
    for (const QPointer<LongOperation> &operation : qAsConst(operations)) {
        if (!operation)
            continue;
        operation->cancel();
        operation->cancelAndWait();
    }
}

LongOperation *OperationManager::createOperation(const LongOperation::Functor &functor, const QString &title,
                                                 bool continuous)
{
    std::lock_guard<std::mutex> lock(m_operations->mutex);
    auto *operation = new LongOperation(functor, title, continuous);
    m_operations->list.append(operation);

    const std::weak_ptr<Operations> operations = m_operations;
    const auto remove = [operations, operation] {
        if (const auto alive = operations.lock()) {
            std::lock_guard<std::mutex> lock(alive->mutex);
            alive->list.removeOne(operation);
        }
    };
    connect(operation, &LongOperation::finished, this, remove, Qt::DirectConnection);
    connect(operation, &LongOperation::destroying, this, remove, Qt::DirectConnection);
    QQmlEngine::setObjectOwnership(operation, QQmlEngine::JavaScriptOwnership);
    return operation;
}

QList<OperationInfo> OperationManager::snapshot() const
{
    std::lock_guard<std::mutex> lock(m_operations->mutex);
    QList<OperationInfo> infos;
    for (LongOperation *operation : m_operations->list)
        infos.append({ operation->isRunning(), operation->title(), operation });
    return infos;
}

} // namespace toolbox::qt::ui
