/*
 * Redo and undo call the subclass's applyRedo and applyUndo, except for the first redo. Every
 * application goes through applySilenced, which checks both guarded pointers and holds the
 * document's silence object for the length of the call.
 */
#include "toolbox/qt/model/commandmodel.h"

#include "toolbox/log/logger.h"
#include "toolbox/log/logstream.h"
#include "toolbox/qt/model/accesspoint.h"
#include "toolbox/qt/model/datastore.h"
#include "toolbox/qt/model/document.h"

namespace toolbox::qt::model {

CommandModel::CommandModel(const QString &text, DataStore *model, const QString &keyPath)
    : m_model(model), m_document(model ? model->document() : nullptr), m_keyPath(keyPath)
{
    setText(text);
}

void CommandModel::undo()
{
    applyUndo();
}

void CommandModel::redo()
{
    if (!m_skipFirstRedo)
        applyRedo();
    // Cleared after every redo, so a redo that follows an undo applies the value again.
    m_skipFirstRedo = false;
}

void CommandModel::applySilenced(const std::function<void()> &apply)
{
    if (!m_model || !m_document) {
        logstream(Logger::instance(), LogLevel::Warning, LogSink::Both)
                << "Undo step \"" << text() << "\" skipped: its model is gone.";
        return;
    }
    // Held until apply returns, so the changes apply makes do not push new undo commands.
    const auto silenced = m_document->silence();
    apply();
}

DataStore *CommandModel::model() const
{
    return m_model.data();
}

void CommandModel::applyValue(const QVariant &value)
{
    applySilenced([&] { access_point(m_model, m_keyPath).setValue(value); });
}

} // namespace toolbox::qt::model
