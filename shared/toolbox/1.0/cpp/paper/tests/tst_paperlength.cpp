/*
 * Unit tests for paper lengths: exact conversion figures, what each kind shows per unit,
 * conversion between kinds, reading from QVariants, unit names, and equality and ordering inside
 * QVariants. Data rows give values in the order pt, mm, cm, in. Lengths are built from four raw
 * values, so any mix of unit and known values can be tried. Every figure is checked exactly, with
 * NaN matching NaN, so a change in the last bit of a factor fails a test.
 */
#include "toolbox/paper/paperlength.h"

#include <QtTest>

#include <cmath>

using namespace toolbox::paper;

namespace {

// Any NaN serves as unknown here: both multi_unit::isUnknown and COMPARE_EXACTLY test whether a
// value is a NaN, not its bit pattern.
const double unknown = std::nan("");

// An exact comparison that prints every digit; QCOMPARE on doubles would be fuzzy.
#define COMPARE_EXACTLY(actual, expected) \
    do { \
        const double a_ = (actual), e_ = (expected); \
        QVERIFY2((std::isnan(a_) && std::isnan(e_)) || a_ == e_, \
                 qPrintable(QStringLiteral("got %1, expected %2").arg(a_, 0, 'g', 17).arg(e_, 0, 'g', 17))); \
    } while (false)

template<typename Length>
Length makeLength(int unit, const QList<double> &values)
{
    Length length;
    length.unit = unit;
    // Reads exactly four values, indexed as pt, mm, cm, in, so every row must supply four.
    for (int i = 0; i < 4; ++i)
        length.values[i] = values.at(i);
    return length;
}

} // namespace

class PaperLengthTest : public QObject
{
    Q_OBJECT

private slots:
    void conversion_data();
    void conversion();
    void reciprocalFactorsAreExtendedPrecision();
    void valueInEachUnit_data();
    void valueInEachUnit();
    void fromNumberLeavesOtherUnitsUnknown();
    void otherKindShowsTheSame_data();
    void otherKindShowsTheSame();
    void readFromVariant();
    void unitNames_data();
    void unitNames();
    void metaTypesCarryTheirNames();
    void variantsCompareByValue_data();
    void variantsCompareByValue();
};

void PaperLengthTest::conversion_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");

    const struct
    {
        int from;
        double value;
        double pt, mm, cm, in;
    } rows[] = {
        { units::pt, 72, 72, 25.39999703666701, 2.5399997036667012, 1 },
        { units::mm, 25.4, 72.0000084, 25.4, 2.54, 1 },
        { units::cm, 12.5, 354.33075, 125, 12.5, 4.921259842519685 },
        { units::in, 1, 72, 25.4, 2.54, 1 },
    };
    // Four source rows times four target units give sixteen rows, named like "72 pt in mm".
    for (const auto &row : rows) {
        const double expected[4] = { row.pt, row.mm, row.cm, row.in };
        for (int to = 0; to < 4; ++to) {
            QTest::addRow("%g %s in %s", row.value, unitName(row.from).c_str(), unitName(to).c_str())
                    << row.from << row.value << to << expected[to];
        }
    }
}

void PaperLengthTest::conversion()
{
    QFETCH(int, from);
    QFETCH(double, value);
    QFETCH(int, to);
    QFETCH(double, expected);

    // The long double result is narrowed to double before the exact check. Example: 25.4 mm in pt
    // is 25.4 × 2.834646 = 72.0000084, while 1 in gives exactly 72.
    COMPARE_EXACTLY(double(valueIn(fromNumber<universal_t>(value, from), to)), expected);
}

// mm to pt is the widened double 2.834646 itself. Its reverse and the inch reciprocals are divided
// in extended precision, so they match only these long double literals.
void PaperLengthTest::reciprocalFactorsAreExtendedPrecision()
{
    QVERIFY(conversionFactor(units::pt, units::mm) == 0.352777736620375144557L);
    QVERIFY(conversionFactor(units::pt, units::cm) == 0.0352777736620375166675L);
    QVERIFY(conversionFactor(units::mm, units::in) == 0.0393700787401574825164L);
    QVERIFY(conversionFactor(units::cm, units::in) == 0.393700787401574797632L);
    QVERIFY(conversionFactor(units::mm, units::pt) == static_cast<long double>(2.834646));
    QVERIFY(conversionFactor(units::pt, units::in) == 1.0L / 72);
    QVERIFY(conversionFactor(units::mm, units::cm) == 0.1L);
}

void PaperLengthTest::valueInEachUnit_data()
{
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<double>>("expected"); // pt, mm, cm, in

    const QList<double> allUnknown { unknown, unknown, unknown, unknown };
    QTest::newRow("default universal") << false << int(units::none) << allUnknown << allUnknown;
    QTest::newRow("default multi") << true << int(units::none) << allUnknown << allUnknown;
    // Unit in with mm 25 and in 1: mm shows its own 25 rather than 25.4, pt is 1 × 72 and cm is 1
    // × 2.54.
    QTest::newRow("universal: a known own value wins")
            << false << int(units::in) << QList<double> { unknown, 25, unknown, 1 }
            << QList<double> { 72, 25, 2.54, 1 };
    QTest::newRow("universal without a unit")
            << false << int(units::none) << QList<double> { unknown, 12, unknown, unknown }
            << QList<double> { unknown, 12, unknown, unknown };
    // Unit cm with no cm value: the unknown own value times any factor stays unknown, so nothing
    // converts.
    QTest::newRow("universal with its own value unknown")
            << false << int(units::cm) << QList<double> { unknown, 12, unknown, unknown }
            << QList<double> { unknown, 12, unknown, unknown };
    // Units outside 0 to 3 convert nothing, yet a value stored in a real unit is still shown.
    QTest::newRow("universal with unit 4") << false << 4 << QList<double> { 1, unknown, unknown, unknown }
                                           << QList<double> { 1, unknown, unknown, unknown };
    QTest::newRow("universal with unit -1") << false << -1 << QList<double> { 1, unknown, unknown, unknown }
                                            << QList<double> { 1, unknown, unknown, unknown };
    // With pt unknown, pt falls back to in (8.5 × 72 = 612) and cm falls back to mm (210 × 0.1 =
    // 21).
    QTest::newRow("multi follows the fallback order")
            << true << int(units::pt) << QList<double> { unknown, 210, unknown, 8.5 }
            << QList<double> { 612, 210, 21, 8.5 };
    // pt tries in, then cm, giving 2 × 28.34646 = 56.69292. in tries pt, then cm, giving 2 / 2.54.
    QTest::newRow("multi points fall back to centimetres before millimetres")
            << true << int(units::none) << QList<double> { unknown, 10, 2, unknown }
            << QList<double> { 56.69292, 10, 2, 0.78740157480314954 };
    QTest::newRow("multi with nothing known ignores its unit")
            << true << int(units::mm) << allUnknown << allUnknown;
}

void PaperLengthTest::valueInEachUnit()
{
    QFETCH(bool, multi);
    QFETCH(int, unit);
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, expected);

    for (int u = 0; u < 4; ++u) {
        const long double v = multi ? toolbox::paper::valueIn(makeLength<multi_t>(unit, values), u)
                                    : toolbox::paper::valueIn(makeLength<universal_t>(unit, values), u);
        COMPARE_EXACTLY(double(v), expected.at(u));
    }
    // A unit that is not real gives unknown whatever the length holds.
    for (int asked : { -1, 4, int(units::none) }) {
        QVERIFY(std::isnan(double(toolbox::paper::valueIn(makeLength<universal_t>(unit, values), asked))));
        QVERIFY(std::isnan(double(toolbox::paper::valueIn(makeLength<multi_t>(unit, values), asked))));
    }
}

void PaperLengthTest::fromNumberLeavesOtherUnitsUnknown()
{
    const multi_t length = fromNumber<multi_t>(12.5, units::cm);
    QCOMPARE(length.unit, int(units::cm));
    QVERIFY(length.values[units::cm] == 12.5L);
    for (int u : { units::pt, units::mm, units::in })
        QVERIFY(multi_t::isUnknown(length.values[u]));
}

void PaperLengthTest::otherKindShowsTheSame_data()
{
    QTest::addColumn<bool>("fromMulti");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<double>>("expected"); // the other kind's values: pt, mm, cm, in

    const QList<double> allUnknown { unknown, unknown, unknown, unknown };
    QTest::newRow("multi known in one unit")
            << true << int(units::mm) << QList<double> { unknown, 5, unknown, unknown }
            << QList<double> { unknown, 5, unknown, unknown };
    QTest::newRow("multi falling back where a universal would convert")
            << true << int(units::pt) << QList<double> { unknown, 210, unknown, 8.5 }
            << QList<double> { 612, 210, 21, 8.5 };
    // A universal_t without a unit converts nothing, so every unit the multi_t shows through its
    // inch value is stored: 72, 25.4, 2.54, 1.
    QTest::newRow("multi without a unit")
            << true << int(units::none) << QList<double> { unknown, unknown, unknown, 1 }
            << QList<double> { 72, 25.4, 2.54, 1 };
    QTest::newRow("universal known in one unit")
            << false << int(units::pt) << QList<double> { 72, unknown, unknown, unknown }
            << QList<double> { 72, unknown, unknown, unknown };
    // The multi_t would show cm as 25 × 0.1 = 2.5 through mm, so 2.54 is stored. pt already shows
    // 72 through the in fallback, so it stays unknown.
    QTest::newRow("universal converting where a multi would fall back")
            << false << int(units::in) << QList<double> { unknown, 25, unknown, 1 }
            << QList<double> { unknown, 25, 2.54, 1 };
    QTest::newRow("unknown multi") << true << int(units::mm) << allUnknown << allUnknown;
    QTest::newRow("unknown universal") << false << int(units::none) << allUnknown << allUnknown;
}

template<typename To, typename From>
void compareOtherKind(const From &length, const To &converted, const QList<double> &expected)
{
    QCOMPARE(converted.unit, length.unit);
    for (int u = 0; u < 4; ++u) {
        COMPARE_EXACTLY(double(converted.values[u]), expected.at(u));
        const long double shown = toolbox::paper::valueIn(length, u);
        // Wherever the original shows a value, the converted length must show the very same. Where
        // the original shows unknown, anything passes.
        QVERIFY(toolbox::paper::valueIn(converted, u) == shown || From::isUnknown(shown));
    }
}

void PaperLengthTest::otherKindShowsTheSame()
{
    QFETCH(bool, fromMulti);
    QFETCH(int, unit);
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, expected);

    if (fromMulti) {
        const multi_t length = makeLength<multi_t>(unit, values);
        compareOtherKind(length, toUniversal(length), expected);
    } else {
        const universal_t length = makeLength<universal_t>(unit, values);
        compareOtherKind(length, toMulti(length), expected);
    }
}

void PaperLengthTest::readFromVariant()
{
    const universal_t stored = fromNumber<universal_t>(3, units::in);
    QVERIFY(fromVariant<universal_t>(QVariant::fromValue(stored)) == stored);
    // Without a registered converter, a double, an empty variant and a length of the other kind
    // all read as the default length.
    QVERIFY(fromVariant<universal_t>(QVariant(25.4)) == universal_t());
    QVERIFY(fromVariant<universal_t>(QVariant()) == universal_t());
    QVERIFY(fromVariant<multi_t>(QVariant::fromValue(stored)) == multi_t());

    // A converter the application registers is honoured.
    QMetaType::registerConverter<universal_t, multi_t>([](const universal_t &u) {
        return fromNumber<multi_t>(double(valueIn(u, units::pt)), units::pt);
    });
    // Through the converter, 3 in reads as 3 × 72 = 216 pt.
    QVERIFY(fromVariant<multi_t>(QVariant::fromValue(stored)) == fromNumber<multi_t>(216, units::pt));
}

void PaperLengthTest::unitNames_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("name");
    QTest::newRow("pt") << int(units::pt) << "pt";
    QTest::newRow("mm") << int(units::mm) << "mm";
    QTest::newRow("cm") << int(units::cm) << "cm";
    QTest::newRow("in") << int(units::in) << "in";
    // none is 5. Like 4 and -1, it is not a real unit, so the name is empty.
    QTest::newRow("none") << int(units::none) << "";
    QTest::newRow("4") << 4 << "";
    QTest::newRow("-1") << -1 << "";
}

void PaperLengthTest::unitNames()
{
    QFETCH(int, unit);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(unitName(unit)), name);
}

void PaperLengthTest::metaTypesCarryTheirNames()
{
    // Called twice to show a repeat is harmless; both names must still map to the ids Qt gives the
    // types.
    registerMetaTypes();
    registerMetaTypes();
    QCOMPARE(QMetaType::type("toolbox::paper::universal_t"), qMetaTypeId<universal_t>());
    QCOMPARE(QMetaType::type("toolbox::paper::multi_t"), qMetaTypeId<multi_t>());
    QVERIFY(qMetaTypeId<universal_t>() != qMetaTypeId<multi_t>());
}

void PaperLengthTest::variantsCompareByValue_data()
{
    QTest::addColumn<QVariant>("a");
    QTest::addColumn<QVariant>("b");
    QTest::addColumn<bool>("equal");
    QTest::addColumn<int>("order"); // -1 a before b, 1 b before a, 0 neither

    registerMetaTypes();
    const auto universal
            = [](double v, int unit) { return QVariant::fromValue(fromNumber<universal_t>(v, unit)); };
    const auto multi = [](double v, int unit) { return QVariant::fromValue(fromNumber<multi_t>(v, unit)); };

    QTest::newRow("equal lengths") << universal(25.4, units::mm) << universal(25.4, units::mm) << true << 0;
    QTest::newRow("unknown lengths") << QVariant::fromValue(multi_t()) << QVariant::fromValue(multi_t())
                                     << true << 0;
    // Equality is field by field, so 1 in and 72 pt differ. Both are 72 pt, so neither orders
    // before the other.
    QTest::newRow("same points, other unit")
            << universal(1, units::in) << universal(72, units::pt) << false << 0;
    QTest::newRow("ordered by points") << universal(1, units::in) << universal(26, units::mm) << false << -1;
    // 30 cm falls back to 30 × 28.34646 ≈ 850.39 pt, above 10 in at 720 pt, so b comes first.
    QTest::newRow("multi ordered by points") << multi(30, units::cm) << multi(10, units::in) << false << 1;
    QTest::newRow("no points: by the unit both know")
            << QVariant::fromValue(makeLength<universal_t>(units::none, { unknown, 5, unknown, unknown }))
            << QVariant::fromValue(makeLength<universal_t>(units::none, { unknown, 3, unknown, unknown }))
            << false << 1;
    // Neither side has points, so mm decides, 4 against 3; cm is never looked at.
    QTest::newRow("no points: first unit both know")
            << QVariant::fromValue(makeLength<universal_t>(units::none, { unknown, 4, 1, unknown }))
            << QVariant::fromValue(makeLength<universal_t>(units::none, { unknown, 3, 2, unknown })) << false
            << 1;
    // A length with no value in any unit is neither less nor greater than 1 pt.
    QTest::newRow("unknown is not ordered")
            << QVariant::fromValue(multi_t()) << multi(1, units::pt) << false << 0;
}

void PaperLengthTest::variantsCompareByValue()
{
    QFETCH(QVariant, a);
    QFETCH(QVariant, b);
    QFETCH(bool, equal);
    QFETCH(int, order);

    // Checked both ways round. For order, -1 means only a < b holds, 1 means only b < a, and 0
    // means neither.
    QCOMPARE(a == b, equal);
    QCOMPARE(b == a, equal);
    // The data store clamps with QVariant's ordering, which Qt keeps only as deprecated operators.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const bool aBeforeB = a < b;
    const bool bBeforeA = b < a;
    QT_WARNING_POP
    QCOMPARE(aBeforeB, order < 0);
    QCOMPARE(bBeforeA, order > 0);
}

// Runs the slots under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(PaperLengthTest)
#include "tst_paperlength.moc"
