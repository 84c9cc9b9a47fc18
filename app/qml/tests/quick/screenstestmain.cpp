// Runs the application screens' QML tests with Qt Quick Test, in one process, headless.
//
// The screens are the ones compiled into the resources (qrc:/qml/...). Every test's engine sees the
// context property "screens" (ScreensHarness):
//   screens.freshApp() makes a new fake controller (FakeApp.qml) the context property "app" and
//   returns it; call it before loading a screen;
//   screens.openedUrls lists the addresses the screens asked the desktop to open;
//   screens.fetchedUrls() lists the addresses the engine asked the network for;
// and "pictures" (ItemPictures): pictures.take(item).pixel(x, y) is the colour that the item draws at
// (x, y) (TestCase.grabImage is empty on the headless platform).

#include "fetchrecorder.h"
#include "tests/support/itempictures.h"
#include "tests/support/quicktestrunner.h"

#include <QDesktopServices>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>

class ScreensHarness : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList openedUrls MEMBER openedUrls)

public:
    ScreensHarness()
    {
        for (const char *scheme : { "http", "https", "file", "mailto", "ftp" })
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }

    void setEngine(QQmlEngine *engine)
    {
        this->engine = engine;
        engine->setNetworkAccessManagerFactory(&fetches);
    }

    Q_INVOKABLE QObject *freshApp()
    {
        delete app;
        QQmlComponent component(engine, QUrl::fromLocalFile(QUICK_TEST_SOURCE_DIR "/FakeApp.qml"));
        app = component.create();
        if (!app)
            qFatal("FakeApp.qml: %s", qPrintable(component.errorString()));
        engine->rootContext()->setContextProperty(QStringLiteral("app"), app);
        openedUrls.clear();
        fetches.clear();
        return app;
    }

    Q_INVOKABLE QStringList fetchedUrls() const { return fetches.fetchedUrls(); }

public slots:
    void open(const QUrl &url) { openedUrls << url.toString(); }

private:
    QQmlEngine *engine = nullptr;
    QObject *app = nullptr;
    QStringList openedUrls;
    FetchRecorder fetches;
};

namespace {

struct ScreensTestHarness
{
    void prepare(QQmlEngine *engine)
    {
        screens.setEngine(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("screens"), &screens);
        engine->rootContext()->setContextProperty(QStringLiteral("pictures"), &pictures);
    }

    ScreensHarness screens;
    ItemPictures pictures;
};

} // namespace

int main(int argc, char **argv)
{
    return runQuickTests<ScreensTestHarness>(argc, argv, "screens_quicktests", QUICK_TEST_SOURCE_DIR);
}

#include "screenstestmain.moc"
