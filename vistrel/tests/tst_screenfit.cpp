#include "vistrel/screenfit.h"

#include <QtTest>

#include <climits>

using Rects = QList<QRect>;

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void fit_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<Rects>("screens");
        QTest::addColumn<QRect>("fitted");

        const QRect primary(0, 0, 1280, 1024);
        const QRect right(1280, 0, 1920, 1080);
        QTest::newRow("first start") << QRect(50, 50, 650, 400) << Rects { primary }
                                     << QRect(50, 50, 650, 400);
        QTest::newRow("exactly 50 x 50 on screen")
                << QRect(1230, 974, 650, 400) << Rects { primary } << QRect(315, 312, 650, 400);
        QTest::newRow("51 x 50 on screen")
                << QRect(1229, 974, 650, 400) << Rects { primary } << QRect(1229, 974, 650, 400);
        QTest::newRow("on a second screen")
                << QRect(2000, 100, 650, 400) << Rects { primary, right } << QRect(2000, 100, 650, 400);
        QTest::newRow("that screen was removed")
                << QRect(2000, 100, 650, 400) << Rects { primary } << QRect(315, 312, 650, 400);
        QTest::newRow("too little on the first screen, enough on the second")
                << QRect(1275, 0, 650, 400) << Rects { primary, right } << QRect(1275, 0, 650, 400);
        QTest::newRow("far above every screen")
                << QRect(50, -5000, 650, 400) << Rects { right, primary } << QRect(315, 312, 650, 400);
        // A stored rectangle may hold any corners; one wider than int can count is centred, no
        // larger than the primary screen, and nothing overflows on the way.
        QTest::newRow("spans every int")
                << QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)) << Rects { primary } << primary;
        QTest::newRow("spans every int off every screen")
                << QRect(QPoint(INT_MIN, 5000), QPoint(INT_MAX, 5399)) << Rects { primary }
                << QRect(0, 312, 1280, 400);
    }
    void fit()
    {
        QFETCH(QRect, rect);
        QFETCH(Rects, screens);
        QFETCH(QRect, fitted);
        QCOMPARE(fitToScreens(rect, screens, QRect(0, 0, 1280, 1024)), fitted);
    }

    // A stored top-left corner with a widget's size: at the ends of int the rectangle could not even
    // be formed, and it is as good as one off every screen.
    void fitCorner_data()
    {
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QPoint>("fitted");
        // The offscreen platform has one 800 x 600 screen.
        QTest::newRow("on the screen") << QPoint(100, 80) << QPoint(100, 80);
        QTest::newRow("largest int") << QPoint(INT_MAX, INT_MAX) << QPoint(75, 100);
        QTest::newRow("smallest int") << QPoint(INT_MIN, INT_MIN) << QPoint(75, 100);
        QTest::newRow("largest x, smallest y") << QPoint(INT_MAX, INT_MIN) << QPoint(75, 100);
    }
    void fitCorner()
    {
        QFETCH(QPoint, topLeft);
        QFETCH(QPoint, fitted);
        QCOMPARE(fitToScreens(topLeft, QSize(650, 400)), QRect(fitted, QSize(650, 400)));
    }

    void noScreenCentresOnThePrimary()
    {
        QCOMPARE(fitToScreens(QRect(5000, 5000, 100, 100), Rects(), QRect(0, 0, 800, 600)),
                 QRect(350, 250, 100, 100));
    }
};

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
