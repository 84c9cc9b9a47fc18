/*
 * Compiles QML text into an object under a fixed qrc snippet URL. It can also record which files
 * under the module's qrc folder the engine asks for, by installing a URL interceptor for just that
 * one create call.
 */
#include "qmlsnippet.h"

#include <QDebug>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {

class ModuleFileRecorder : public QQmlAbstractUrlInterceptor
{
public:
    QUrl intercept(const QUrl &url, DataType type) override
    {
        const QString modulePrefix = QStringLiteral("qrc:/qml-shared/RavelinUI/");
        const QString text = url.toString();
        // Only QML files are kept, by their path after the prefix, each once, in the order in
        // which they were first asked for.
        if (type == QmlFile && text.startsWith(modulePrefix)
            && !files.contains(text.mid(modulePrefix.size())))
            files.append(text.mid(modulePrefix.size()));
        return url;
    }

    QStringList files;
};

} // namespace

namespace QmlSnippet {

QObject *create(QQmlEngine *engine, const QString &qml)
{
    QQmlComponent component(engine);
    component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/snippet.qml")));
    QObject *object = component.isReady() ? component.create() : nullptr;
    if (!object)
        qWarning().noquote() << component.errorString();
    return object;
}

QStringList moduleFilesLoaded(QQmlEngine *engine, const QString &qml, QObject **made)
{
    ModuleFileRecorder recorder;
    engine->setUrlInterceptor(&recorder);
    *made = create(engine, qml);
    engine->setUrlInterceptor(nullptr);
    return recorder.files;
}

} // namespace QmlSnippet
