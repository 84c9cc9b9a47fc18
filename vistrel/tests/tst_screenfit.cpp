#include "vistrel/screenfit.h"

#include <QtTest>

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
    }
    void fit()
    {
        QFETCH(QRect, rect);
        QFETCH(Rects, screens);
        QFETCH(QRect, fitted);
        QCOMPARE(fitToScreens(rect, screens, QRect(0, 0, 1280, 1024)), fitted);
    }

    void noScreenCentresOnThePrimary()
    {
        QCOMPARE(fitToScreens(QRect(5000, 5000, 100, 100), Rects(), QRect(0, 0, 800, 600)),
                 QRect(350, 250, 100, 100));
    }
};

QTEST_APPLESS_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
