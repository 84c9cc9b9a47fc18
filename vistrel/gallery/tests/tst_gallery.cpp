#include "../galleryview.h"
#include "tests/support/generouswait.h"
#include "tests/support/warningcatcher.h"

#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <cmath>

// The gallery of each generation loads every control in every state without a single warning and
// draws a page on which every text input's text stands out from its fill, and every row's caption
// fits before the row's first cell.
class TestGallery : public QObject
{
    Q_OBJECT
private slots:
    void drawsEveryGeneration_data();
    void drawsEveryGeneration();
    void inputsShowReadableText_data();
    void inputsShowReadableText();
    void captionsFitTheirRows_data();
    void captionsFitTheirRows();
};

namespace {

// The palest pairing of text and fill that the controls draw, 1.0's grey on light grey, has a
// contrast of about 2.2:1; text in its fill's own colour, or close to it, about 1:1.
constexpr double legibleContrast = 2.0;

void addGenerations()
{
    QTest::addColumn<QString>("generation");
    for (const char *generation : { "1.0", "2.0", "2.1" })
        QTest::newRow(generation) << generation;
}

bool showUntilReady(GalleryView &view)
{
    view.show();
    view.activateWindow();
    view.setFocus();
    return QTest::qWaitFor([&] { return view.isReady(); }, generousWait);
}

void collectItemsNamed(QQuickItem *item, const QString &name, QList<QQuickItem *> &found)
{
    if (item->objectName() == name)
        found << item;
    for (QQuickItem *child : item->childItems())
        collectItemsNamed(child, name, found);
}

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    collectItemsNamed(root, name, found);
    return found;
}

double linearChannel(int value)
{
    const double channel = value / 255.0;
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(QRgb colour)
{
    return 0.2126 * linearChannel(qRed(colour)) + 0.7152 * linearChannel(qGreen(colour))
           + 0.0722 * linearChannel(qBlue(colour));
}

double contrast(QRgb one, QRgb other)
{
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The contrast between the fill of area (its most common colour) and the pixel that stands out from
// it most, which in a text input's text area is the core of a glyph.
double textContrast(const QImage &page, const QRect &area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[page.pixel(x, y) | 0xff000000];
    }
    const QRgb fill = std::max_element(counts.cbegin(), counts.cend()).key();
    double strongest = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        strongest = std::max(strongest, contrast(fill, it.key()));
    return strongest;
}

// Where a control's text is drawn: inside its padding, in page coordinates.
QRect textArea(QQuickItem *control)
{
    const qreal left = control->property("leftPadding").toReal();
    const qreal top = control->property("topPadding").toReal();
    const qreal right = control->property("rightPadding").toReal();
    const qreal bottom = control->property("bottomPadding").toReal();
    const QRectF inside(left, top, control->width() - left - right, control->height() - top - bottom);
    return control->mapRectToScene(inside).toAlignedRect();
}

} // namespace

void TestGallery::drawsEveryGeneration_data()
{
    addGenerations();
}

void TestGallery::drawsEveryGeneration()
{
    QFETCH(QString, generation);
    WarningCatcher catcher;
    GalleryView view(generation);
    QCOMPARE(view.status(), QQuickWidget::Ready);
    QVERIFY(showUntilReady(view));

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

void TestGallery::inputsShowReadableText_data()
{
    addGenerations();
}

void TestGallery::inputsShowReadableText()
{
    QFETCH(QString, generation);
    GalleryView view(generation);
    QVERIFY(showUntilReady(view));
    const QImage page = view.grabFramebuffer();

    QStringList cells { "TextField: with a value", "NumericField: with a value", "TextArea: with a value",
                        "ComboBox: with a value", "ComboBox: editable" };
    if (generation == "2.1")
        cells << "CustomEditableComboBox: with a value";
    for (const QString &cell : cells) {
        const QList<QQuickItem *> controls = itemsNamed(view.rootObject(), cell);
        QVERIFY2(controls.size() == 1, qPrintable(cell));
        const QRect area = textArea(controls.first());
        QVERIFY2(page.rect().contains(area), qPrintable(cell));
        const double shown = textContrast(page, area);
        QVERIFY2(shown >= legibleContrast,
                 qPrintable(QStringLiteral("%1: text at a contrast of %2:1").arg(cell).arg(shown)));
    }
}

void TestGallery::captionsFitTheirRows_data()
{
    addGenerations();
}

void TestGallery::captionsFitTheirRows()
{
    QFETCH(QString, generation);
    GalleryView view(generation);
    QVERIFY(showUntilReady(view));
    const QList<QQuickItem *> captions = itemsNamed(view.rootObject(), "rowCaption");
    QVERIFY(!captions.isEmpty());
    for (QQuickItem *caption : captions) {
        const QString text = caption->property("text").toString();
        QVERIFY2(caption->implicitWidth() <= caption->width(), qPrintable(text));
    }
}

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
