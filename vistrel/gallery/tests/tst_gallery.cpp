#include "../galleryview.h"
#include "support/generouswait.h"
#include "support/warningcatcher.h"

#include <QImage>
#include <QSet>
#include <QtTest>

// The gallery of each generation loads every control in every state without a single warning and
// draws a page.
class TestGallery : public QObject
{
    Q_OBJECT
private slots:
    void drawsEveryGeneration_data();
    void drawsEveryGeneration();
};

void TestGallery::drawsEveryGeneration_data()
{
    QTest::addColumn<QString>("generation");
    for (const char *generation : { "1.0", "2.0", "2.1" })
        QTest::newRow(generation) << generation;
}

void TestGallery::drawsEveryGeneration()
{
    QFETCH(QString, generation);
    WarningCatcher catcher;
    GalleryView view(generation);
    QCOMPARE(view.status(), QQuickWidget::Ready);
    view.show();
    view.activateWindow();
    view.setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(view.isReady(), generousWait);

    const QImage page = view.grabFramebuffer();
    QVERIFY(page.width() > 600 && page.height() > 600);
    QSet<QRgb> colours;
    for (int y = 0; y < page.height(); y += 4) {
        for (int x = 0; x < page.width(); x += 4)
            colours.insert(page.pixel(x, y));
    }
    QVERIFY2(colours.size() > 20, "the page looks empty");
    QCOMPARE(catcher.warnings(), QStringList());
}

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
