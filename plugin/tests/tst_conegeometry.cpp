// The cone verdict and the two mesh layouts, built once per host real type (host major 16 uses a
// 32-bit float, later majors a double).
#include "plugin/conegeometry.h"
#include "plugin/curvemodifier.h"
#include "plugin/exception.h"
#include "plugin/flatmodifier.h"

#include <QtTest>

#include <cmath>

using namespace plugin;

// Registers Rectangle as a metatype so it can serve as a QTest data column in
// curveModifierProperties_data.
Q_DECLARE_METATYPE(plugin::Rectangle)

namespace {

// 16 by 8 is the same grid size FakeLabelContext uses.
const int kColumns = 16;
const int kRows = 8;

const char kRadiiError[] = "The difference between two cone radiuses is bigger than the label height. You "
                           "can't make such label.";
const char kIntersectError[] = "The resulting label intersects itself, it cannot be printed.";

// The tolerance is absolute when the expected value is below 1 and relative above it. For an
// expected 314.159 the allowed difference is about 0.0031.
bool near(double actual, double expected, double tolerance = 1e-5)
{
    return std::abs(actual - expected) <= tolerance * std::max(1.0, std::abs(expected));
}

// Formats a point for failure messages only.
QByteArray describe(const Point &p)
{
    return QByteArray::number(double(p.x)) + ", " + QByteArray::number(double(p.y));
}

} // namespace

class TestConeGeometry : public QObject
{
    Q_OBJECT

private slots:
    void validateCone_data();
    void validateCone();
    void radiiAreComputedInHostReals();
    void modifierChoiceTestsDiameters_data();
    void modifierChoiceTestsDiameters();
    void curveModifierWorkedExample();
    void curveModifierProperties_data();
    void curveModifierProperties();
    void flatModifier();
    void exceptionCarriesCodeAndMessage();
};

void TestConeGeometry::validateCone_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("flat");
    QTest::addColumn<bool>("overlaps");
    QTest::addColumn<double>("circumference");
    QTest::addColumn<QString>("error");

    const double pi = kPi;
    // Equal diameters of 100 give a circumference of pi * 100, about 314.16. A width of 300 fits
    // inside it, while 320 in the next row exceeds it and overlaps.
    QTest::newRow("cylinder") << 100.0 << 100.0 << 0 << 300.0 << 50.0 << true << false << pi * 100 << "";
    QTest::newRow("cylinder, label longer")
            << 100.0 << 100.0 << 0 << 320.0 << 50.0 << true << true << pi * 100 << "";
    // In these rows the verdict goes by radii: diameters 0.015 apart differ by 0.0075 in radius
    // and count as flat, while 0.03 apart (0.015 in radius) counts as curved.
    QTest::newRow("diameters 0.015 apart: radii 0.0075 apart, flat")
            << 100.0 << 100.015 << 0 << 300.0 << 50.0 << true << false << pi * 100 << "";
    QTest::newRow("diameters 0.03 apart: curved")
            << 100.0 << 100.03 << 0 << 300.0 << 50.0 << false << false << pi * 100 << "";
    // The alignment picks the diameter the circumference is measured on: 0 uses the top (100), 1
    // the mean (80), 2 the bottom (60).
    QTest::newRow("top") << 100.0 << 60.0 << 0 << 100.0 << 50.0 << false << false << pi * 100 << "";
    QTest::newRow("middle") << 100.0 << 60.0 << 1 << 100.0 << 50.0 << false << false << pi * 80 << "";
    QTest::newRow("bottom") << 100.0 << 60.0 << 2 << 100.0 << 50.0 << false << false << pi * 60 << "";
    // Top alignment uses the top diameter even when it is the smaller one, here 60.
    QTest::newRow("wider at the bottom")
            << 60.0 << 100.0 << 0 << 100.0 << 50.0 << false << false << pi * 60 << "";
    // Radii 5 and 4 over a height of 50 give a slant of 250 to the top edge, so a width of 400 is
    // a sector of 1.6 radians. That is under a full turn, but longer than the top circumference of
    // about 31.4, so it overlaps.
    QTest::newRow("arc longer than the top edge")
            << 10.0 << 8.0 << 0 << 400.0 << 50.0 << false << true << pi * 10 << "";
    // With a top edge of no length only the bottom edge can be wrapped past its circumference.
    QTest::newRow("top edge of no length, bottom edge overlaps")
            << 0.0 << 20.0 << 2 << 100.0 << 50.0 << false << true << pi * 20 << "";
    // Radii 60 and 50 differ by 10, more than the height of 5, so the cone is refused and the
    // circumference stays 0.
    QTest::newRow("radii differ by more than the height")
            << 120.0 << 100.0 << 0 << 100.0 << 5.0 << false << false << 0.0 << kRadiiError;
    // The same cone with a width of 1600 is a sector of 6.4 radians, beyond a full turn of about
    // 6.283, so it is refused as self-intersecting.
    QTest::newRow("sector beyond a full turn")
            << 10.0 << 8.0 << 0 << 1600.0 << 50.0 << false << false << pi * 10 << kIntersectError;
    // An alignment outside 0 to 2 leaves the circumference at 0. A width of 100 is then refused,
    // while a width of 0 in the next row passes without error.
    QTest::newRow("unknown alignment: circumference left alone")
            << 100.0 << 60.0 << 5 << 100.0 << 50.0 << false << false << 0.0 << kIntersectError;
    QTest::newRow("unknown alignment, zero width")
            << 100.0 << 60.0 << 5 << 0.0 << 50.0 << false << false << 0.0 << "";
}

void TestConeGeometry::validateCone()
{
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(int, alignment);
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(bool, flat);
    QFETCH(bool, overlaps);
    QFETCH(double, circumference);
    QFETCH(QString, error);

    // The verdict fields are compared even after a throw, so these rows also pin down what was
    // written into the verdict before the refusal.
    ConeVerdict verdict;
    QString thrown;
    try {
        ValidateCone(Real(width), Real(height), { Real(top), Real(bottom), alignment }, verdict);
    } catch (const Exception &e) {
        // Every refusal in this table must carry this code; thrown stays empty when nothing is
        // thrown, which is what rows with an empty error expect.
        QCOMPARE(e.Code(), 0x5041524D);
        thrown = QString::fromUtf8(e.Message());
    }
    QCOMPARE(thrown, error);
    QCOMPARE(verdict.flat, flat);
    QCOMPARE(verdict.overlaps, overlaps);
    QVERIFY2(near(verdict.circumference, circumference), QByteArray::number(double(verdict.circumference)));
}

void TestConeGeometry::radiiAreComputedInHostReals()
{
    // 1.02 as a float is just below 1.02, so the radii differ by less than 0.01 in the 32-bit build
    // and by just over 0.01 in the 64-bit ones.
    ConeVerdict verdict;
    // Width 1, height 50, alignment top: the circumference is pi * 1 and a width of 1 cannot
    // overlap it.
    ValidateCone(1, 50, { Real(1.0), Real(1.02), 0 }, verdict);
    // The outcome depends on the build, true only for host major 16.
    QCOMPARE(verdict.flat, hostsdk::kHostMajor == 16);
    QVERIFY(near(verdict.circumference, kPi));
    QVERIFY(!verdict.overlaps);
}

void TestConeGeometry::modifierChoiceTestsDiameters_data()
{
    QTest::addColumn<double>("bottom");
    QTest::addColumn<bool>("curved");

    // Unlike the verdict, the modifier is chosen by diameters: 0.015 apart is still curved here,
    // though validateCone judges the same cone flat.
    QTest::newRow("same") << 100.0 << false;
    QTest::newRow("0.005 apart") << 100.005 << false;
    QTest::newRow("0.015 apart: flat verdict, curved mesh") << 100.015 << true;
    QTest::newRow("40 apart") << 60.0 << true;
}

void TestConeGeometry::modifierChoiceTestsDiameters()
{
    QFETCH(double, bottom);
    QFETCH(bool, curved);

    const Rectangle label { 0, 0, 300, 50 };
    const auto modifier = MakeModifier({ 100, Real(bottom), 0 }, kColumns, kRows, label, label);
    // dynamic_cast checks which concrete modifier MakeModifier returned; exactly one of the two
    // casts may succeed.
    QCOMPARE(dynamic_cast<CurveModifier *>(modifier.get()) != nullptr, curved);
    QCOMPARE(dynamic_cast<FlatModifier *>(modifier.get()) != nullptr, !curved);
}

void TestConeGeometry::curveModifierWorkedExample()
{
    // Top 100, bottom 60, height 50: radii 50 and 30 change by 0.4 per unit of height, so the apex
    // is 125 from the top edge and 75 from the bottom. Centred on the 25 mid-height, the apex
    // lands at 25 - (125 + 75) / 2 = -75.
    const Rectangle label { 0, 0, 100, 50 };
    CurveModifier modifier({ 100, 60, 0 }, kColumns, kRows, label, label);
    QCOMPARE(modifier.CentreX(), 50.0);
    QCOMPARE(modifier.ApexY(), -75.0);

    Point position, columnTangent, rowTangent;
    // On the centre angle the first row sits 75 from the apex, at y = -75 + 75 = 0, and the last
    // row 125 away, at y = 50. This makes row 0 the bottom edge and the last row the top.
    modifier.Vertex(kColumns / 2, 0, position, columnTangent, rowTangent);
    QVERIFY2(near(position.x, 50) && near(position.y, 0), describe(position));
    modifier.Vertex(kColumns / 2, kRows, position, columnTangent, rowTangent);
    QVERIFY2(near(position.x, 50) && near(position.y, 50), describe(position));
}

void TestConeGeometry::curveModifierProperties_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("bottom");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<Rectangle>("label");
    QTest::addColumn<Rectangle>("mesh");

    const Rectangle base { 0, 0, 100, 50 };
    QTest::newRow("top, mesh on the label") << 100.0 << 60.0 << 0 << base << base;
    QTest::newRow("bottom, mesh beyond the label")
            << 100.0 << 60.0 << 2 << Rectangle { 10, 20, 110, 70 } << Rectangle { 0, 5, 130, 80 };
    QTest::newRow("mirrored, top") << 60.0 << 100.0 << 0 << base << base;
    QTest::newRow("mirrored, middle, mesh beyond the label")
            << 60.0 << 100.0 << 1 << base << Rectangle { -5, -10, 100, 55 };
    QTest::newRow("nearly a cylinder")
            << 100.0 << 100.015 << 0 << Rectangle { 0, 0, 300, 50 } << Rectangle { 0, 0, 300, 50 };
}

void TestConeGeometry::curveModifierProperties()
{
    QFETCH(double, top);
    QFETCH(double, bottom);
    QFETCH(int, alignment);
    QFETCH(Rectangle, label);
    QFETCH(Rectangle, mesh);

    CurveModifier modifier({ Real(top), Real(bottom), alignment }, kColumns, kRows, label, mesh);
    // Mirrored is expected exactly when the top diameter is smaller than the bottom one.
    QCOMPARE(modifier.Mirrored(), top < bottom);
    const double cx = modifier.CentreX();
    const double ay = modifier.ApexY();

    for (int row = 0; row <= kRows; ++row) {
        // On the centre angle the first row lies at mesh.y0 and the last at mesh.y1.
        const double fraction = double(row) / kRows;
        // The radius is signed: for a mirrored cone the offsets from the apex are negative, which
        // is why the distance check below compares against its absolute value.
        const double radius = (mesh.y0 - ay) + ((mesh.y1 - ay) - (mesh.y0 - ay)) * fraction;
        double previousX = -INFINITY;
        for (int column = 0; column <= kColumns; ++column) {
            Point position, columnTangent, rowTangent;
            modifier.Vertex(column, row, position, columnTangent, rowTangent);
            const QByteArray where = "column " + QByteArray::number(column) + ", row "
                                     + QByteArray::number(row) + ": " + describe(position);
            const double dx = position.x - cx;
            const double dy = position.y - ay;
            // Every vertex of a row lies on one circle around the apex, so rows are arcs.
            QVERIFY2(near(std::hypot(dx, dy), std::abs(radius)), where);
            // The row tangent's component along the offset from the apex must give back the signed
            // radius, so row tangents point radially, away from the apex as the radius grows.
            QVERIFY2(near(dx * rowTangent.x + dy * rowTangent.y, radius), where);
            // Column tangents are unit vectors.
            QVERIFY2(near(std::hypot(columnTangent.x, columnTangent.y), 1), where);
            // x must rise strictly along each row, so column order stays left to right even for
            // mirrored cones.
            QVERIFY2(position.x > previousX, "column 0 must stay on the left; " + where);
            previousX = position.x;
        }
    }

    // The edge named by the alignment keeps the label's width.
    const double width = label.x1 - label.x0;
    // RowWidth takes a fraction of the height, 0 for the bottom edge and 1 for the top. In the
    // worked example the top arc is 100, a sector of 0.8 radians, and the bottom arc is 75 * 0.8 =
    // 60.
    const double bottomArc = modifier.RowWidth(0);
    const double topArc = modifier.RowWidth(1);
    const double referenceArc = alignment == 0   ? topArc
                                : alignment == 2 ? bottomArc
                                                 : (topArc + bottomArc) / 2;
    QVERIFY2(near(referenceArc, width), QByteArray::number(referenceArc));
}

void TestConeGeometry::flatModifier()
{
    // Label (20, 30)-(100, 60) inside mesh (10, 20)-(110, 70). Vertices follow the mesh rectangle
    // linearly, so column 8 of 16 gives x = 10 + 100 * 0.5 = 60 and row 2 of 8 gives y = 20 + 50 *
    // 0.25 = 32.5.
    FlatModifier modifier(kColumns, kRows, { 20, 30, 100, 60 }, { 10, 20, 110, 70 });
    Point position, columnTangent, rowTangent;

    modifier.Vertex(0, 0, position, columnTangent, rowTangent);
    QCOMPARE(position.x, Real(10));
    QCOMPARE(position.y, Real(20));
    modifier.Vertex(kColumns / 2, kRows / 4, position, columnTangent, rowTangent);
    QCOMPARE(position.x, Real(60));
    QCOMPARE(position.y, Real(32.5));
    modifier.Vertex(kColumns, kRows, position, columnTangent, rowTangent);
    QCOMPARE(position.x, Real(110));
    QCOMPARE(position.y, Real(70));
    // The flat layout's tangents are the unit axis vectors.
    QCOMPARE(columnTangent.x, Real(1));
    QCOMPARE(columnTangent.y, Real(0));
    QCOMPARE(rowTangent.x, Real(0));
    QCOMPARE(rowTangent.y, Real(1));
    // The row width is the label's width, 100 - 20 = 80, whatever fraction is passed.
    QCOMPARE(modifier.RowWidth(0.3f), Real(80));
}

void TestConeGeometry::exceptionCarriesCodeAndMessage()
{
    const Exception parameters(Exception::kParametersCode, "too wide");
    // 1346458189 is the decimal form of 0x5041524D, the code validateCone expects from refusals.
    QCOMPARE(parameters.Code(), 1346458189);
    QCOMPARE(QByteArray(parameters.Message()), QByteArray("too wide"));

    // A null message is handed back as a non-null empty string.
    const Exception unnamed(-50, nullptr);
    QCOMPARE(unnamed.Code(), -50);
    QVERIFY(unnamed.Message() != nullptr);
    QCOMPARE(QByteArray(unnamed.Message()), QByteArray());
}

// QTEST_APPLESS_MAIN runs the tests without creating any application object.
QTEST_APPLESS_MAIN(TestConeGeometry)
#include "tst_conegeometry.moc"
