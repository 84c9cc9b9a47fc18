// Lengths inside QVariants, compared before anything in the program has asked for the types.
#include "toolbox/paper/paperlength.h"

#include <QtTest>

using namespace toolbox::paper;

class PaperLengthVariantTest : public QObject
{
    Q_OBJECT

private slots:
    void lengthsCompareByValueFromTheStart()
    {
        // Nothing here calls registerMetaTypes; only the header's start-up registration makes
        // these compare by value.
        QVERIFY(QVariant::fromValue(fromNumber<universal_t>(2.5, units::mm))
                == QVariant::fromValue(fromNumber<universal_t>(2.5, units::mm)));
        QVERIFY(QVariant::fromValue(fromNumber<multi_t>(1, units::in))
                != QVariant::fromValue(fromNumber<multi_t>(2, units::in)));
        // Compared by points: 1 against 72.
        QVERIFY(QVariant::fromValue(fromNumber<universal_t>(1, units::pt))
                < QVariant::fromValue(fromNumber<universal_t>(1, units::in)));
    }
};

QTEST_GUILESS_MAIN(PaperLengthVariantTest)
#include "tst_paperlengthvariant.moc"
