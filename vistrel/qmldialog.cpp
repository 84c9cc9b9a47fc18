/*
 * Builds a dialog around one QmlWidget that is given the shared presenter, and takes the window's
 * settings from the loaded QML root. The constructor only lays out the widget and wires the
 * presenter's closed() signal, so load() must follow before the root's settings apply. When the
 * root names a key, geometry is restored through the presenter on a zero timer, after show(). It
 * is saved in the destructor, before the QML widget is deleted, while the presenter is still held.
 */
#include "vistrel/qmldialog.h"

#include "vistrel/iqmldialogserialization.h"
#include "vistrel/popupmenus.h"
#include "vistrel/qmlwidget.h"
#include "vistrel/screenfit.h"

#include <QCloseEvent>
#include <QDebug>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace {

QVariant rootValue(QObject *root, const char *name, const QVariant &fallback)
{
    const QQmlProperty property(root, QString::fromLatin1(name));
    // A root without the property gives the fallback; an existing property is read as it is, even
    // when empty.
    return property.isValid() ? property.read() : fallback;
}

// A root's width or height; an item's size that was never set (0) counts as not given.
int rootLength(QObject *root, const char *name, int fallback)
{
    const QQmlProperty property(root, QString::fromLatin1(name));
    if (!property.isValid())
        return fallback;
    const int length = property.read().toInt();
    // Only for a QQuickItem does 0 count as unset. For example, an item whose width was never set
    // gives the caller's 800, while another kind of root keeps its 0.
    return length == 0 && qobject_cast<QQuickItem *>(root) ? fallback : length;
}

QSize toSize(const QVariant &value)
{
    // A string is refused even when it would convert, giving (-1, -1).
    if (value.canConvert<QSizeF>() && value.userType() != QMetaType::QString)
        return value.toSizeF().toSize();
    return QSize(-1, -1);
}

} // namespace

QmlDialog::QmlDialog(QSharedPointer<QObject> presenter, QWidget *parent)
    : QDialog(parent), presenter(presenter), qmlWidget(new QmlWidget(presenter.data(), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(qmlWidget);
    // The string-based SIGNAL connect only warns at run time when the presenter has no closed().
    // Queuing lets the close happen after the presenter's emitting code returns.
    if (presenter)
        connect(presenter.data(), SIGNAL(closed()), this, SLOT(close()), Qt::QueuedConnection);
}

QmlDialog::QmlDialog(const QUrl &url, QSharedPointer<QObject> presenter, QWidget *parent)
    : QmlDialog(presenter, parent)
{
    load(url);
}

QmlDialog::~QmlDialog()
{
    auto *serialization = qobject_cast<IQmlDialogSerialization *>(presenter.data());
    if (!serializeKey.isEmpty() && serialization) {
        // Exceptions from the presenter must not escape a destructor, so every kind is caught and
        // logged.
        try {
            serialization->save(serializeKey, QVariant(geometry()));
        } catch (const std::exception &error) {
            qWarning() << "The dialog's geometry was not saved:" << error.what();
        } catch (...) {
            qWarning() << "The dialog's geometry was not saved";
        }
    }
    // Deleted here, before the presenter member drops its reference, so the QML is gone before the
    // presenter it uses may be released.
    delete qmlWidget;
}

void QmlDialog::load(const QUrl &url)
{
    qmlWidget->setSource(url);
    QObject *root = qmlWidget->rootObject();
    // Without a root, as after a load error, the window keeps its current settings and
    // serializeKey stays as it was.
    if (!root)
        return;

    const QQmlProperty title(root, QStringLiteral("title"));
    // Only a title with a notify signal is followed, but onTitleChanged runs once either way for
    // the first title.
    if (title.isValid())
        title.connectNotifySignal(this, SLOT(onTitleChanged()));
    onTitleChanged();

    const int width = rootLength(root, "width", 800);
    const int height = rootLength(root, "height", 600);
    // A resizable root gives its size only as a base size plus a minimum, 400 by 300 unless it
    // says otherwise; any other root is fixed at exactly width by height.
    if (rootValue(root, "resizable", false).toBool()) {
        setBaseSize(width, height);
        setMinimumSize(toSize(rootValue(root, "minimumSize", QSize(400, 300))));
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint
                       | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    } else {
        setFixedSize(width, height);
        setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                       | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    }

    // A missing or empty serializeTo means the geometry is neither restored nor saved.
    serializeKey = rootValue(root, "serializeTo", QString()).toString();
    if (!serializeKey.isEmpty())
        QTimer::singleShot(0, this, &QmlDialog::restoreGeometryLater);
}

void QmlDialog::restoreGeometryLater()
{
    auto *serialization = qobject_cast<IQmlDialogSerialization *>(presenter.data());
    if (!serialization)
        return;
    const QVariant stored = serialization->load(serializeKey, QVariant(QRect()));
    if (!stored.isNull()) {
        const QRect rectangle = stored.toRect();
        // An invalid rectangle, such as the empty default for a key never stored, leaves the
        // geometry as it is.
        if (rectangle.isValid())
            setGeometry(fitToScreens(rectangle));
    }
    // Reached whenever the presenter implements the interface, even when no geometry was applied.
    serialization->geometryRestored();
}

void QmlDialog::closeEvent(QCloseEvent *event)
{
    // Ignoring keeps the dialog open; otherwise the event stays accepted and the dialog closes.
    if (closeOpenPopupMenus())
        event->ignore();
}

void QmlDialog::onTitleChanged()
{
    const QVariant title = rootValue(qmlWidget->rootObject(), "title", QVariant());
    // A root without a title, or no root at all, gives "Untitled".
    setWindowTitle(title.isNull() ? QStringLiteral("Untitled") : title.toString());
}
