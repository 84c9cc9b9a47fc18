/*
 * Prepares a QQuickWidget's engine for the shared QML module and registers the Ui singleton once
 * per process. Each engine keeps a pointer to its widget under the dynamic property "widget".
 * createUiSingleton reads that pointer back through fromEngine to give each Ui instance its widget
 * as parent.
 */
#include "vistrel/qmlwidget.h"

#include "vistrel/qmluserinterface.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>

namespace {

const char *const engineWidgetProperty = "widget";

QObject *createUiSingleton(QQmlEngine *engine, QJSEngine *)
{
    QmlWidget *widget = QmlWidget::fromEngine(engine);
    // The factory is called for an engine when its QML first uses Ui. On an engine that no
    // QmlWidget set up, widget is null and the instance gets no parent.
    auto *ui = new QmlUserInterface(widget);
    ui->setParent(widget);
    return ui;
}

} // namespace

bool QmlWidget::m_bFirstRun = true;

QmlWidget::QmlWidget(QObject *presenter, QWidget *parent) : QQuickWidget(parent)
{
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    // Stored as a plain pointer so that fromEngine can cast it back without the class being a
    // registered QObject type.
    engine()->setProperty(engineWidgetProperty, QVariant::fromValue(static_cast<void *>(this)));
    if (presenter)
        engine()->rootContext()->setContextProperty(QStringLiteral("presenter"), presenter);
    engine()->addImportPath(QStringLiteral(":/qml-shared"));
    // The style must be set before Qt Quick Controls are first imported. setSource in the other
    // constructor runs only after this block.
    if (m_bFirstRun) {
        m_bFirstRun = false;
        // The module's pop-ups use Qt Quick Controls 2; a desktop environment's style must not change
        // their look.
        QQuickStyle::setStyle(QStringLiteral("Default"));
        // Both versions use the same factory, so imports of RavelinUI 1.0 and 2.0 see the same Ui.
        qmlRegisterSingletonType<QmlUserInterface>("RavelinUI", 1, 0, "Ui", createUiSingleton);
        qmlRegisterSingletonType<QmlUserInterface>("RavelinUI", 2, 0, "Ui", createUiSingleton);
    }
}

QmlWidget::QmlWidget(const QUrl &source, QObject *presenter, QWidget *parent) : QmlWidget(presenter, parent)
{
    setSource(source);
}

QmlWidget::~QmlWidget() = default;

QmlWidget *QmlWidget::fromEngine(const QQmlEngine *engine)
{
    if (!engine)
        return nullptr;
    QVariant value = engine->property(engineWidgetProperty);
    // Anything that neither is nor converts to a void pointer, such as a missing property, gives
    // null.
    if (value.userType() != QMetaType::VoidStar && !value.convert(QMetaType::VoidStar))
        return nullptr;
    return static_cast<QmlWidget *>(value.value<void *>());
}

void QmlWidget::setContextProperty(const QString &name, QObject *value)
{
    engine()->rootContext()->setContextProperty(name, value);
}
