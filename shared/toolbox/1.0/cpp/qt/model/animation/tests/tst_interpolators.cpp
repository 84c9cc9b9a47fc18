/*
 * Tests the blend functions of Interpolation and the interpolator registry. Every interpolate row
 * runs through a KeyInterpolator of the expected value's type. That checks the conversion of keys
 * out of QVariants and of the result back in, along with the arithmetic. Some tests swap
 * Interpolation::linear or smooth for a while, because these are shared objects that every later
 * caller sees, and they put the original back.
 */
#include "toolbox/error/exception.h"
#include "toolbox/qt/model/animation/interpolatorregistry.h"

#include <QPointF>
#include <QtTest>

#include <climits>

using namespace toolbox::qt::model::animation;

namespace {

// Blends through a KeyInterpolator of the expected value's type, so the variant transport is part
// of every row.
QVariant blend(const QString &kind, const QVariant &a, const QVariant &b, double t, int type)
{
    // Any kind other than "smooth" picks linear.
    const bool smooth = kind == "smooth";
    switch (type) {
    case QMetaType::Int:
        return KeyInterpolator<int>("", smooth ? Interpolation::smooth<int> : Interpolation::linear<int>)
                .interpolate(a, b, t);
    case QMetaType::Float:
        return KeyInterpolator<float>("",
                                      smooth ? Interpolation::smooth<float> : Interpolation::linear<float>)
                .interpolate(a, b, t);
    // Every other type, double included, blends as double.
    default:
        return KeyInterpolator<double>("",
                                       smooth ? Interpolation::smooth<double> : Interpolation::linear<double>)
                .interpolate(a, b, t);
    }
}

} // namespace

class InterpolatorsTest : public QObject
{
    Q_OBJECT

private slots:
    void interpolate_data();
    void interpolate();
    void smoothFollowsTheCurrentLinear();
    void emptyFunctionsThrow();
    void registry();
};

void InterpolatorsTest::interpolate_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("a");
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<double>("t");
    QTest::addColumn<QVariant>("expected");

    // 0 + 10 * 0.55 = 5.5, which is cut to 5.
    QTest::newRow("int linear") << "linear" << QVariant(0) << QVariant(10) << 0.55 << QVariant(5);
    // -5.5 becomes -5: the cut goes toward zero, not down.
    QTest::newRow("int truncates toward zero")
            << "linear" << QVariant(0) << QVariant(-10) << 0.55 << QVariant(-5);
    QTest::newRow("int equal keys") << "linear" << QVariant(3) << QVariant(3) << 0.9 << QVariant(3);
    // A t outside 0 to 1 extrapolates instead of clamping.
    QTest::newRow("int not clamped") << "linear" << QVariant(0) << QVariant(10) << 1.5 << QVariant(15);
    // INT_MIN + (INT_MAX - INT_MIN) * 0.5 = -0.5, which cuts to 0; the span does not overflow int.
    QTest::newRow("int extremes") << "linear" << QVariant(INT_MIN) << QVariant(INT_MAX) << 0.5 << QVariant(0);
    // INT_MAX * 100 lies beyond int and saturates at INT_MAX; with -100 it saturates at INT_MIN.
    QTest::newRow("int saturates above")
            << "linear" << QVariant(0) << QVariant(INT_MAX) << 100.0 << QVariant(INT_MAX);
    QTest::newRow("int saturates below")
            << "linear" << QVariant(0) << QVariant(INT_MAX) << -100.0 << QVariant(INT_MIN);
    QTest::newRow("float linear") << "linear" << QVariant(0.0f) << QVariant(1.0f) << 0.1 << QVariant(0.1f);
    QTest::newRow("double linear") << "linear" << QVariant(1.0) << QVariant(3.0) << 0.25 << QVariant(1.5);
    // 1 + 2 * -0.5 = 0.
    QTest::newRow("double below zero") << "linear" << QVariant(1.0) << QVariant(3.0) << -0.5 << QVariant(0.0);
    QTest::newRow("double smooth at 0")
            << "smooth" << QVariant(0.0) << QVariant(100.0) << 0.0 << QVariant(0.0);
    // Smooth at 0.5 lands near 70.7 of 100, ahead of linear's 50, while t = 0 and t = 1 give the
    // ends.
    QTest::newRow("double smooth halfway")
            << "smooth" << QVariant(0.0) << QVariant(100.0) << 0.5 << QVariant(70.71067811865474);
    QTest::newRow("double smooth at 1")
            << "smooth" << QVariant(0.0) << QVariant(100.0) << 1.0 << QVariant(100.0);
    QTest::newRow("float smooth halfway")
            << "smooth" << QVariant(0.0f) << QVariant(100.0f) << 0.5 << QVariant(float(70.71067811865474));
    QTest::newRow("int smooth at 1") << "smooth" << QVariant(0) << QVariant(10) << 1.0 << QVariant(10);
    // Texts convert through Qt: "4" reads as 4, giving 4 + 4 * 0.5 = 6.
    QTest::newRow("int from a number text") << "linear" << QVariant("4") << QVariant(8) << 0.5 << QVariant(6);
    QTest::newRow("double from a number text")
            << "linear" << QVariant(QString("2.5")) << QVariant(3.5) << 0.5 << QVariant(3.0);
    // Values that do not convert read as 0, so "four" gives 0 + 8 * 0.5 = 4, and the point and the
    // empty variant give 2.
    QTest::newRow("int from other text") << "linear" << QVariant("four") << QVariant(8) << 0.5 << QVariant(4);
    QTest::newRow("int from a double") << "linear" << QVariant(2.0) << QVariant(4) << 0.5 << QVariant(3);
    QTest::newRow("double from a point")
            << "linear" << QVariant(QPointF(1, 2)) << QVariant(4.0) << 0.5 << QVariant(2.0);
    QTest::newRow("int from nothing") << "linear" << QVariant() << QVariant(4) << 0.5 << QVariant(2);
}

void InterpolatorsTest::interpolate()
{
    QFETCH(QString, kind);
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(double, t);
    QFETCH(QVariant, expected);

    // The expected type picks the interpolator; the result must have that type and exactly that
    // value, and the failure message prints the result to 17 digits.
    const QVariant result = blend(kind, a, b, t, expected.userType());
    QCOMPARE(result.userType(), expected.userType());
    QVERIFY2(result.toDouble() == expected.toDouble(),
             qPrintable(QString::number(result.toDouble(), 'g', 17)));
}

void InterpolatorsTest::smoothFollowsTheCurrentLinear()
{
    const auto original = Interpolation::linear<double>;
    // smooth reads linear<double> at call time and passes it a reshaped t that is 1 at t = 1: with
    // linear made a + t, smooth(1, 100, 1) gives 2.
    Interpolation::linear<double> = [](const double &a, const double &, double t) { return a + t; };
    const double replaced = Interpolation::smooth<double>(1, 100, 1);
    // With linear emptied, smooth throws bad_function_call as well.
    Interpolation::linear<double> = nullptr;
    QVERIFY_EXCEPTION_THROWN(Interpolation::smooth<double>(1, 100, 1), std::bad_function_call);
    // Restored before the checks, so a failing check cannot leave the swap in place for later
    // tests.
    Interpolation::linear<double> = original;

    QCOMPARE(replaced, 2.0);
    QCOMPARE(Interpolation::smooth<double>(0, 100, 1), 100.0);
}

void InterpolatorsTest::emptyFunctionsThrow()
{
    // A null function constructs without error and throws when called.
    const KeyInterpolator<int> empty("empty", nullptr);
    QVERIFY_EXCEPTION_THROWN(empty.interpolate(1, 2, 0.5), std::bad_function_call);
}

void InterpolatorsTest::registry()
{
    // Before registration no int interpolator exists, and registerSmoothInterpolators adds none
    // for QString.
    QVERIFY(!findInterpolator(QMetaType::Int, ""));
    registerSmoothInterpolators();
    QVERIFY(!findInterpolator(QMetaType::QString, ""));

    try {
        // Repeating the registration throws on int.smooth with flag 0 and leaves one interpolator
        // each for int and float.
        registerSmoothInterpolators();
        QFAIL("a second registration must throw");
    } catch (const toolbox::error::exception &e) {
        QCOMPARE(QString(e.what()), "Name int.smooth is already taken for the interpolation function, each "
                                    "interpolator must have "
                                    "unique name.");
        QCOMPARE(e.flag, 0);
    }
    QCOMPARE(interpolatorRegistry().at(QMetaType::Int).size(), size_t(1));
    QCOMPARE(interpolatorRegistry().at(QMetaType::Float).size(), size_t(1));

    const auto smoothInt = findInterpolator(QMetaType::Int, "int.smooth");
    QVERIFY(smoothInt);
    QCOMPARE(smoothInt->name(), std::string("int.smooth"));
    // typeId reports qMetaTypeId of the interpolator's value type.
    QCOMPARE(smoothInt->typeId(), 2);
    QCOMPARE(findInterpolator(QMetaType::Float, "")->typeId(), 38);
    QCOMPARE(findInterpolator(QMetaType::Double, "double.smooth")->typeId(), 6);
    // An empty name gives the type's default, here the only int entry.
    QCOMPARE(findInterpolator(QMetaType::Int, ""), smoothInt);

    registerKeyInterpolator<int>("int.linear", Interpolation::linear<int>);
    // The latest registration for a type becomes its default, and an unknown name gives null.
    QCOMPARE(findInterpolator(QMetaType::Int, "")->name(), std::string("int.linear"));
    QVERIFY(!findInterpolator(QMetaType::Int, "int.missing"));

    // The same name under another type is a different entry; the registered copies stay as they were.
    registerKeyInterpolator<double>("int.linear", Interpolation::linear<double>);
    // smoothInt keeps its own copy of smooth<int>, so emptying the shared one still lets it blend
    // 0 to 10 at t = 1 into 10.
    const auto original = Interpolation::smooth<int>;
    Interpolation::smooth<int> = nullptr;
    QCOMPARE(smoothInt->interpolate(0, 10, 1.0), QVariant(10));
    Interpolation::smooth<int> = original;
}

QTEST_GUILESS_MAIN(InterpolatorsTest)
#include "tst_interpolators.moc"
