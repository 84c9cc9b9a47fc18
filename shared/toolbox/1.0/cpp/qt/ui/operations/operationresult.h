#pragma once

#include <QObject>
#include <QString>

namespace toolbox::qt::ui {

// How a long operation ended, shown to QML. Immutable once made, so it may be shared between the
// operation and any thread that holds it.
class OperationResult : public QObject
{
    Q_OBJECT
    // Whether the operation succeeded.
    Q_PROPERTY(bool ok READ ok CONSTANT)
    // A short headline of a failure.
    Q_PROPERTY(QString title READ title CONSTANT)
    // The failure in words.
    Q_PROPERTY(QString description READ description CONSTANT)
    // Where the user can read more about a failure.
    Q_PROPERTY(QString url READ url CONSTANT)

public:
    // Success: code -1, no texts.
    OperationResult();
    // Failure with its details.
    OperationResult(int code, const QString &title, const QString &description, const QString &url);

    int code() const { return m_code; }
    bool ok() const { return m_ok; }
    QString title() const { return m_title; }
    QString description() const { return m_description; }
    QString url() const { return m_url; }

private:
    const int m_code;
    const bool m_ok;
    const QString m_title;
    const QString m_description;
    const QString m_url;
};

} // namespace toolbox::qt::ui
