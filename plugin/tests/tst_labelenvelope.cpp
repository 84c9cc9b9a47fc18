// The label envelope against the simulated host: visible bounds, the envelope's life cycle, and the
// mesh placed on the cone, checked against the cone's developed surface computed here.

#include "messages.pb.h"
#include "plugin/exception.h"
#include "plugin/labelenvelope.h"
#include "plugin/requesthandler.h"
#include "plugin/tests/pluginsuites.h"
#include "plugin/tests/simsupport.h"

#include "host/sdk/hostcodes.h"
#include "host/sim/documentjson.h"

#include <QtTest>
#include <cmath>

using plugin::ConeParameters;
using plugin::ConeVerdict;
using plugin::LabelEnvelope;
using plugin::Real;
using plugin::Rectangle;

// Needed so Rectangle can be a QTest data column in visibleBounds_data.
Q_DECLARE_METATYPE(Rectangle)

namespace {

// A selected closed path over (0, 0)-(100, 50), the label of most cases.
const QByteArray kLabelPath = R"([ { "type": "path", "selected": true, "closed": true, "segments": [
    { "point": [0, 0] }, { "point": [100, 0] }, { "point": [100, 50] }, { "point": [0, 50] } ] } ])";

// Label shapes: a line has no width or no height; a clipping path beside its contents leaves nothing.
const QByteArray kVerticalLine = R"([ { "type": "path", "selected": true, "segments": [
    { "point": [50, 0] }, { "point": [50, 50] } ] } ])";
const QByteArray kHorizontalLine = R"([ { "type": "path", "selected": true, "segments": [
    { "point": [0, 25] }, { "point": [100, 25] } ] } ])";
// The clipping path lies outside its contents, so the intersection is empty and the label has
// neither width nor height.
const QByteArray kNothingVisible = R"([ { "type": "group", "clipGroup": true, "selected": true, "children": [
    { "type": "path", "clipping": true, "bounds": [200, 200, 210, 210] },
    { "type": "path", "bounds": [0, 0, 100, 50] } ] } ])";

// Error texts the plug-in puts in replies; the request-handling tests compare against them
// exactly.
const char kCannotMakeLabel[] = "The label cannot be made for these dimensions.";
const char kRadiiError[] = "The difference between two cone radiuses is bigger than the label height. You "
                           "can't make such label.";
const char kInvalidRequest[] = "Invalid request, one or more required parameters are missed";

// Float builds carry every coordinate in 32 bits.
const double kTolerance = sizeof(Real) == sizeof(float) ? 2e-2 : 1e-6;

struct Expected
{
    hostsim::Point point;
    hostsim::Point columnHandle; // from the point towards the next column
    hostsim::Point rowHandle; // from the point towards the next row
};

// The difference, the fraction and the result are each rounded through float, so expected points
// carry float rounding in every build.
double Lerp32(double from, double to, double t)
{
    return double(float(to - from) * float(t) + float(from));
}

// A rectangle in doubles for the expected layouts, independent of the build's Real.
struct Box
{
    double x0, y0, x1, y1;
};

// Where vertex (i, j) of a columns x rows mesh belongs on the cone, alignment Top, and its two
// handles, for a label rectangle a inside a mesh rectangle b.
Expected OnCone(double top, double bottom, const Box &a, const Box &b, int columns, int rows, int i, int j)
{
    const double w = a.x1 - a.x0;
    const double h = a.y1 - a.y0;
    // Casting to Real first gives each diameter the build's precision, so 100.015 is the float
    // nearest to it in a 32-bit build.
    const double rT = double(Real(top)) / 2;
    const double rB = double(Real(bottom)) / 2;
    // s is the change in radius per unit of height. For diameters 100 and 60 over a height of 50
    // it is 20 / 50 = 0.4, which makes lT = 125 and lB = 75.
    const double s = (rT - rB) / h;
    const double lT = rT / s;
    const double lB = rB / s;
    // When the top is narrower, s is negative and so are both slant distances, hence the absolute
    // value.
    const double l = std::abs(lT);
    // The sector angle makes the top arc, at slant l, exactly the label's width, as top alignment
    // asks: 100 / 125 = 0.8 radians.
    const double theta = w / l;
    // The apex puts the mesh's first row on b.y0 and its last on b.y1 at the centre angle.
    const double apexY = a.y0 + h / 2 - (lT + lB) / 2 - ((a.y0 - b.y0) - (b.y1 - a.y1));
    // The mesh beyond the label keeps the label's angle per point, and its rows the label's spacing.
    const double phi = Lerp32(-theta / 2 - (a.x0 - b.x0) * theta / w, theta / 2 + (b.x1 - a.x1) * theta / w,
                              double(float(i) / float(columns)));
    // The distance from the apex runs from lB at the first row to lT at the last, each end moved
    // by one of the mesh's vertical overhangs.
    const double rho = Lerp32(lB - (b.y1 - a.y1), lT + (a.y0 - b.y0), double(float(j) / float(rows)));
    // Handles follow the label, not the mesh rectangle.
    const double rowWidth
            = Lerp32(w * std::abs(lB) / l, w * std::abs(lT) / l, double(float(j) / float(rows)));
    // Handles are a third of the spacing between neighbouring vertices. For a width of 100 over 16
    // columns that is about 2.08 along the row, and for a height of 50 over 8 rows about 2.08
    // across it.
    const double column = rowWidth / columns / 3;
    const double row = h / rows / 3;
    // Position is the apex plus rho along angle phi, measured from the vertical. The column handle
    // is perpendicular to that ray and the row handle lies along it.
    return { { (a.x0 + a.x1) / 2 + rho * std::sin(phi), apexY + rho * std::cos(phi) },
             { column * std::cos(phi), -column * std::sin(phi) },
             { row * std::sin(phi), row * std::cos(phi) } };
}

// Label and mesh are the same rectangle, anchored at the origin.
Expected OnCone(double top, double bottom, double w, double h, int columns, int rows, int i, int j)
{
    return OnCone(top, bottom, { 0, 0, w, h }, { 0, 0, w, h }, columns, rows, i, j);
}

// The flat layout: vertices on an even grid with the same float rounding, and handles a third of
// the cell size along the axes.
Expected OnRectangle(double w, double h, int columns, int rows, int i, int j)
{
    return { { Lerp32(0, w, double(float(i) / float(columns))),
               Lerp32(0, h, double(float(j) / float(rows))) },
             { w / columns / 3, 0 },
             { 0, h / rows / 3 } };
}

} // namespace

class TestLabelEnvelope : public QObject
{
    Q_OBJECT

    const hostsim::MeshGrid &Mesh()
    {
        // Looks up the first envelope art each time it is called, so it reflects the document
        // after every change. The returned reference is only valid until the document is next
        // replaced.
        const hostsim::SimDocument &document = m_host->document();
        const int envelope = simsupport::FindArt(document, hostsdk::kEnvelopeArt);
        return document.art(document.art(envelope).envelopeMesh).mesh;
    }

    void ComparePoint(const hostsim::Point &actual, const hostsim::Point &expected, const QString &what)
    {
        // The tolerance is absolute and applied to each coordinate separately; kTolerance is far
        // looser in float builds.
        QVERIFY2(std::abs(actual.x - expected.x) <= kTolerance
                         && std::abs(actual.y - expected.y) <= kTolerance,
                 qPrintable(QString("%1: (%2, %3), expected (%4, %5)")
                                    .arg(what)
                                    .arg(actual.x, 0, 'f', 7)
                                    .arg(actual.y, 0, 'f', 7)
                                    .arg(expected.x, 0, 'f', 7)
                                    .arg(expected.y, 0, 'f', 7)));
    }

    // Every vertex and every control point of the mesh against the expected layout; border vertices
    // have no control point on their outer sides.
    template<typename Layout>
    void CompareMesh(Layout expected)
    {
        const hostsim::MeshGrid &mesh = Mesh();
        // ApplyCone is expected to leave a 16 by 8 mesh whatever size Create made it.
        QCOMPARE(mesh.columns(), 16);
        QCOMPARE(mesh.rows(), 8);
        for (int j = 0; j <= 8; ++j) {
            for (int i = 0; i <= 16; ++i) {
                const hostsim::MeshVertex &vertex = mesh.vertex(i, j);
                const Expected e = expected(i, j);
                const QString where = QString("vertex (%1, %2)").arg(i).arg(j);
                ComparePoint(vertex.point, e.point, where);
                // Control slots in order: towards the next column, the previous column, the next
                // row and the previous row.
                const hostsim::Point handles[4] = { e.point + e.columnHandle, e.point - e.columnHandle,
                                                    e.point + e.rowHandle, e.point - e.rowHandle };
                // A vertex on the last column has no forward column handle, one on the first
                // column no backward one, and the same holds for rows.
                const bool present[4] = { i<16, i> 0, j<8, j> 0 };
                for (int c = 0; c < 4; ++c) {
                    QCOMPARE(vertex.controls[size_t(c)].has_value(), present[c]);
                    if (present[c])
                        ComparePoint(*vertex.controls[size_t(c)], handles[c],
                                     where + QString(" control %1").arg(c));
                }
            }
        }
    }

    // A fresh simulated host for every test function, destroyed in cleanup.
    std::unique_ptr<hostsim::SimHost> m_host;

private slots:
    void init()
    {
        // The host is built with the major version the plug-in was compiled for. Suites are
        // acquired before any plug-in code calls the host, and a command is opened so document
        // edits have one to belong to.
        m_host = std::make_unique<hostsim::SimHost>(VELUMO_HOST_MAJOR);
        simsupport::AcquirePluginSuites(*m_host);
        m_host->beginCommand("test");
    }
    void cleanup() { m_host.reset(); }

    void visibleBounds_data()
    {
        QTest::addColumn<QByteArray>("art");
        QTest::addColumn<Rectangle>("expected");
        // The handle used in visibleBounds is made from the id 1 each row gives its top art.
        QTest::newRow("path") << QByteArray(R"([ { "id": 1, "type": "path", "bounds": [10, 20, 30, 40] } ])")
                              << Rectangle { 10, 20, 30, 40 };
        // Hidden children are skipped, and the bounds are the union of the rest: (10, 5)-(40, 20).
        QTest::newRow("hidden first child") << QByteArray(R"([ { "id": 1, "type": "group", "children": [
                { "type": "path", "hidden": true, "bounds": [0, 0, 500, 500] },
                { "type": "path", "bounds": [10, 10, 20, 20] },
                { "type": "path", "bounds": [30, 5, 40, 15] } ] } ])")
                                            << Rectangle { 10, 5, 40, 20 };
        // Locked art is skipped too, even inside a nested group.
        QTest::newRow("locked child in a nested group")
                << QByteArray(R"([ { "id": 1, "type": "group", "children": [
                { "type": "group", "children": [ { "type": "path", "locked": true, "bounds": [-50, -50, 0, 0] },
                                                 { "type": "path", "bounds": [5, 5, 10, 10] } ] },
                { "type": "path", "bounds": [20, 20, 30, 30] } ] } ])")
                << Rectangle { 5, 5, 30, 30 };
        // A clip group shows the intersection of its clipping path and its contents.
        QTest::newRow("clipping path smaller than its contents")
                << QByteArray(R"([ { "id": 1, "type": "group", "clipGroup": true, "children": [
                { "type": "path", "clipping": true, "bounds": [10, 10, 50, 40] },
                { "type": "path", "bounds": [0, 0, 100, 100] } ] } ])")
                << Rectangle { 10, 10, 50, 40 };
        // No overlap leaves an empty, default Rectangle.
        QTest::newRow("clipping path beside its contents")
                << QByteArray(R"([ { "id": 1, "type": "group", "clipGroup": true, "children": [
                { "type": "path", "clipping": true, "bounds": [200, 200, 210, 210] },
                { "type": "path", "bounds": [0, 0, 100, 100] } ] } ])")
                << Rectangle {};
        // The clipping path is found wherever it sits among the children; here it is the second
        // child.
        QTest::newRow("clipping path larger than its contents")
                << QByteArray(R"([ { "id": 1, "type": "group", "clipGroup": true, "children": [
                { "type": "path", "bounds": [10, 20, 50, 40] },
                { "type": "path", "clipping": true, "bounds": [0, 0, 100, 100] } ] } ])")
                << Rectangle { 10, 20, 50, 40 };
        // Two clipping paths are intersected with each other first; these do not meet, so nothing
        // is visible.
        QTest::newRow("two clipping paths that do not overlap")
                << QByteArray(R"([ { "id": 1, "type": "group", "clipGroup": true, "children": [
                { "type": "path", "clipping": true, "bounds": [10, 10, 40, 40] },
                { "type": "path", "clipping": true, "bounds": [60, 60, 90, 90] },
                { "type": "path", "bounds": [0, 0, 100, 100] } ] } ])")
                << Rectangle {};
        // Nested clipping intersects both clipping paths, (0, 0)-(100, 100) with (50, 50)-(150,
        // 150), giving (50, 50)-(100, 100).
        QTest::newRow("clipping group inside a clipping group")
                << QByteArray(R"([ { "id": 1, "type": "group", "clipGroup": true, "children": [
                { "type": "path", "clipping": true, "bounds": [0, 0, 100, 100] },
                { "type": "group", "clipGroup": true, "children": [
                    { "type": "path", "clipping": true, "bounds": [50, 50, 150, 150] },
                    { "type": "path", "bounds": [20, 20, 200, 200] } ] } ] } ])")
                << Rectangle { 50, 50, 100, 100 };
        // Art that shows nothing adds nothing to what its group shows, wherever it lies.
        QTest::newRow("group of hidden art after a path")
                << QByteArray(R"([ { "id": 1, "type": "group", "children": [
                { "type": "path", "bounds": [100, 100, 200, 150] },
                { "type": "group", "children": [
                    { "type": "path", "hidden": true, "bounds": [0, 0, 10, 10] },
                    { "type": "path", "hidden": true, "bounds": [300, 300, 310, 310] } ] } ] } ])")
                << Rectangle { 100, 100, 200, 150 };
        QTest::newRow("group of locked art after a path")
                << QByteArray(R"([ { "id": 1, "type": "group", "children": [
                { "type": "path", "bounds": [100, 100, 200, 150] },
                { "type": "group", "children": [
                    { "type": "path", "locked": true, "bounds": [0, 0, 10, 10] } ] } ] } ])")
                << Rectangle { 100, 100, 200, 150 };
        QTest::newRow("clipping group that shows nothing after a path")
                << QByteArray(R"([ { "id": 1, "type": "group", "children": [
                { "type": "path", "bounds": [100, 100, 200, 150] },
                { "type": "group", "clipGroup": true, "children": [
                    { "type": "path", "clipping": true, "bounds": [300, 300, 310, 310] },
                    { "type": "path", "bounds": [0, 0, 50, 50] } ] } ] } ])")
                << Rectangle { 100, 100, 200, 150 };
        // A point, bounds of no size, adds nothing to the union.
        QTest::newRow("point after a path") << QByteArray(R"([ { "id": 1, "type": "group", "children": [
                { "type": "path", "bounds": [100, 100, 200, 150] },
                { "type": "path", "bounds": [300, 300, 300, 300] } ] } ])")
                                            << Rectangle { 100, 100, 200, 150 };
        // Hidden art at the top level shows nothing at all.
        QTest::newRow("hidden at the top")
                << QByteArray(R"([ { "id": 1, "type": "path", "hidden": true, "bounds": [1, 2, 3, 4] } ])")
                << Rectangle {};
    }
    void visibleBounds()
    {
        QFETCH(QByteArray, art);
        QFETCH(Rectangle, expected);
        m_host->setDocument(simsupport::DocumentWithArt(art));
        // The handle is the top art's id 1 from the JSON, cast to a handle.
        const Rectangle bounds
                = LabelEnvelope::VisibleBounds(reinterpret_cast<hostsdk::ArtHandle>(intptr_t(1)));
        QCOMPARE(bounds.x0, expected.x0);
        QCOMPARE(bounds.y0, expected.y0);
        QCOMPARE(bounds.x1, expected.x1);
        QCOMPARE(bounds.y1, expected.y1);
    }

    void coneMeshFromAFourByFourMesh()
    {
        m_host->setDocument(simsupport::DocumentWithArt(kLabelPath));
        LabelEnvelope envelope;
        // Create makes a 4 by 4 mesh, and ApplyCone must rebuild it at 16 by 8.
        envelope.Create(true);
        QCOMPARE(Mesh().columns(), 4);
        QCOMPARE(envelope.LabelWidth(), Real(100));
        QCOMPARE(envelope.LabelHeight(), Real(50));

        ConeVerdict verdict;
        envelope.ApplyCone({ 100, 60, 0 }, verdict);
        QVERIFY(!verdict.flat);
        QVERIFY(!verdict.overlaps);
        // Applying one cone triggers exactly one redraw.
        QCOMPARE(m_host->redraws(), 1);
        // The worked example: apex (50, -75), the centre column from (50, 0) to (50, 50).
        ComparePoint(Mesh().vertex(8, 0).point, { 50, 0 }, "centre of the first row");
        ComparePoint(Mesh().vertex(8, 8).point, { 50, 50 }, "centre of the last row");
        CompareMesh([](int i, int j) { return OnCone(100, 60, 100, 50, 16, 8, i, j); });
    }

    // An artboard inside the artwork: the mesh rectangle reaches beyond the label on every side, by a
    // different amount on each.
    void coneMeshLargerThanTheLabel()
    {
        // The artboard (10, 5)-(80, 40) lies inside the art (0, 0)-(100, 50). The label becomes
        // the artboard, 70 wide, and the mesh keeps the art's bounds.
        m_host->setDocument(simsupport::DocumentWithArt(kLabelPath, "[10, 5, 80, 40]"));
        LabelEnvelope envelope;
        envelope.Create(false);
        QCOMPARE(envelope.LabelWidth(), Real(70));
        ConeVerdict verdict;
        envelope.ApplyCone({ 100, 80, 0 }, verdict);
        CompareMesh([](int i, int j) {
            return OnCone(100, 80, { 10, 5, 80, 40 }, { 0, 0, 100, 50 }, 16, 8, i, j);
        });
    }

    void flatMesh()
    {
        m_host->setDocument(simsupport::DocumentWithArt(kLabelPath));
        LabelEnvelope envelope;
        envelope.Create(true);
        ConeVerdict verdict;
        // Equal diameters give a flat verdict and the plain rectangular layout.
        envelope.ApplyCone({ 100, 100, 0 }, verdict);
        QVERIFY(verdict.flat);
        CompareMesh([](int i, int j) { return OnRectangle(100, 50, 16, 8, i, j); });
    }

    // The verdict tests radii, the placement diameters: a difference of 0.015 is flat to the
    // application but placed on the cone.
    void nearlyEqualDiametersAreFlatButPlacedOnTheCone()
    {
        m_host->setDocument(simsupport::DocumentWithArt(kLabelPath));
        LabelEnvelope envelope;
        envelope.Create(true);
        ConeVerdict verdict;
        envelope.ApplyCone({ 100.015, 100, 0 }, verdict);
        QVERIFY(verdict.flat);
        // The cone pulls the first vertex right of the label's left edge at 0, which a flat layout
        // would not.
        QVERIFY(Mesh().vertex(0, 0).point.x > 0.005);
        CompareMesh([](int i, int j) { return OnCone(100.015, 100, 100, 50, 16, 8, i, j); });
    }

    void refusedConeKeepsTheLastMesh()
    {
        m_host->setDocument(simsupport::DocumentWithArt(kLabelPath));
        LabelEnvelope envelope;
        envelope.Create(true);
        ConeVerdict verdict;
        envelope.ApplyCone({ 100, 60, 0 }, verdict);
        const hostsim::MeshGrid accepted = Mesh();
        try {
            // Radii 100 and 30 differ by 70, more than the height of 50.
            envelope.ApplyCone({ 200, 60, 0 }, verdict);
            QFAIL("a cone whose radii differ by more than the label height was accepted");
        } catch (const plugin::Exception &e) {
            QCOMPARE(e.Code(), plugin::Exception::kParametersCode);
        }
        // The mesh is compared with the copy taken after the accepted cone, so the refused cone
        // changed nothing.
        QVERIFY(Mesh() == accepted);
    }

    // Cones the arithmetic cannot carry on a label: the reply says so and the mesh keeps its shape.
    void unsoundConesLeaveTheMeshAlone_data()
    {
        QTest::addColumn<QByteArray>("art");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("bottom");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("error");

        // Only host major 16 builds use 32-bit reals.
        const bool float32 = hostsdk::kHostMajor == 16;
        const struct
        {
            const char *name;
            QByteArray art;
        } labels[] = { { "label", kLabelPath },
                       { "no width", kVerticalLine },
                       { "no height", kHorizontalLine },
                       { "nothing visible", kNothingVisible } };
        for (const auto &label : labels) {
            // The full label has both width and height, the vertical line only height, the
            // horizontal line only width, and the clipped group neither.
            const bool whole = label.art == kLabelPath;
            const bool hasHeight = whole || label.art == kVerticalLine;
            // Names each row "label, cone" and adds the art column; each caller then appends top,
            // bottom, alignment and the expected error.
            const auto row = [&](const char *cone) -> QTestData & {
                return QTest::newRow(qPrintable(QString("%1, %2").arg(label.name, cone))) << label.art;
            };
            // A cone ending in a point, proposed as 0 and 0 with a top diameter typed in.
            row("top 100, bottom 0") << 100.0 << 0.0 << 0
                                     << (whole       ? ""
                                         : hasHeight ? kCannotMakeLabel
                                                     : kRadiiError);
            // Flat to the verdict, curved in the mesh, the aligned edge of no length.
            row("bottom edge of no length") << 0.015 << 0.0 << 2 << kCannotMakeLabel;
            row("top edge of no length") << 0.0 << 0.015 << 0 << kCannotMakeLabel;
            // Apart by a few points at 1e17: no precision left for the coordinates. In 32 bits the two
            // are the same number, a cylinder.
            row("1e17") << 1e17 << 9.99999999999999e16 << 0
                        << (float32 ? (whole ? "" : kCannotMakeLabel)
                                    : (hasHeight ? kCannotMakeLabel : kRadiiError));
            // A cylinder is accepted only on the full label; every degenerate shape is refused.
            row("a cylinder") << 100.0 << 100.0 << 0 << (whole ? "" : kCannotMakeLabel);
            // A circumference beyond the largest 32-bit real.
            row("3e38") << 3e38 << 3e38 << 0 << (float32 || !whole ? kCannotMakeLabel : "");
            // 1e308 does not fit a 32-bit real, so float builds refuse the request itself.
            row("1e308") << 1e308 << 1e308 << 0 << (float32 ? kInvalidRequest : kCannotMakeLabel);
            // A negative diameter is an invalid request in every build and on every label.
            row("negative") << -100.0 << 60.0 << 0 << kInvalidRequest;
        }
    }
    void unsoundConesLeaveTheMeshAlone()
    {
        QFETCH(QByteArray, art);
        QFETCH(double, top);
        QFETCH(double, bottom);
        QFETCH(int, alignment);
        QFETCH(QString, error);
        m_host->setDocument(simsupport::DocumentWithArt(art));
        LabelEnvelope envelope;
        envelope.Create(true);
        // The ruler query always reports success and leaves the unit untouched.
        plugin::RequestHandler handler(envelope, [](std::int16_t &) { return hostsdk::ErrorCode(0); });
        // A label that takes a cone has one applied first, so there is a shape to keep.
        tzpipe::RequestParams request;
        request.set_diametertop(100);
        request.set_diameterbottom(60);
        request.set_alignment(tzpipe::Top);
        handler.HandleParamsRequest(request);
        const QByteArray before = hostsim::documentToJson(m_host->document());

        request.set_diametertop(top);
        request.set_diameterbottom(bottom);
        request.set_alignment(tzpipe::eAlignment(alignment));
        tzpipe::Bottle bottle;
        bottle.ParseFromString(handler.HandleParamsRequest(request));
        const tzpipe::ResponseParams &reply = bottle.response().params();
        QCOMPARE(QString::fromStdString(reply.error()), error);
        // Whatever the outcome, no vertex may become infinite or NaN.
        for (int i = 0; i <= Mesh().columns(); ++i)
            for (int j = 0; j <= Mesh().rows(); ++j)
                QVERIFY(std::isfinite(Mesh().vertex(i, j).point.x)
                        && std::isfinite(Mesh().vertex(i, j).point.y));
        // Accepted cones stop here; only refusals must leave the document exactly as it was.
        if (error.isEmpty())
            return;
        QCOMPARE(hostsim::documentToJson(m_host->document()), before);
        // An invalid request stops before the verdict checks. Every other refusal must reply flat,
        // without overlap and with a circumference of 0.
        if (error == kInvalidRequest)
            return;
        QVERIFY(reply.flat());
        QVERIFY(!reply.overlaps());
        QCOMPARE(reply.circumference(), 0.0);
    }

    void endOfRun_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("not accepted") << false;
    }
    void endOfRun()
    {
        QFETCH(bool, accept);
        m_host->setDocument(simsupport::DocumentWithArt(kLabelPath));
        // The run happens inside its own command, and the document is captured before it starts.
        m_host->beginCommand("label");
        const QByteArray before = hostsim::documentToJson(m_host->document());
        {
            LabelEnvelope envelope;
            envelope.Create(true);
            ConeVerdict verdict;
            envelope.ApplyCone({ 100, 60, 0 }, verdict);
            // Whether MarkAccepted was called decides if the destructor keeps the envelope or
            // restores the document.
            if (accept)
                envelope.MarkAccepted();
        }
        if (accept) {
            QVERIFY(simsupport::FindArt(m_host->document(), hostsdk::kEnvelopeArt) != 0);
            QCOMPARE(Mesh().columns(), 16);
            // The host's recorded silent flags must be exactly true, then false, in that order.
            QCOMPARE(m_host->silentCalls(), std::vector<bool>({ true, false }));
        } else {
            // Without acceptance the document must come back identical to the snapshot taken
            // before Create.
            QCOMPARE(hostsim::documentToJson(m_host->document()), before);
        }
    }

    void failedCreateRestoresTheDocument_data()
    {
        // The host operation made to fail, and the message the plug-in's Exception must carry for
        // it.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("envelope") << "Envelope.MakeEnvelopeMesh"
                                  << "Can't create envelope";
        QTest::newRow("mesh") << "Envelope.GetEnvelopeObject"
                              << "Can't get mesh from envelope";
        QTest::newRow("bounds") << "Art.GetArtBounds"
                                << "Can't get the size of enveloped art";
        QTest::newRow("attributes") << "Art.GetArtUserAttr"
                                    << "Can't get the attributes of the art element";
    }
    void failedCreateRestoresTheDocument()
    {
        QFETCH(QString, operation);
        QFETCH(QString, message);
        m_host->setDocument(simsupport::DocumentWithArt(kLabelPath));
        m_host->beginCommand("label");
        const QByteArray before = hostsim::documentToJson(m_host->document());
        // The count of live handles is recorded so that leaks can be detected after the envelope
        // is gone.
        const int live = m_host->handles().live();
        // The failing operation returns code 5, and the Exception must carry that same code.
        m_host->failOperation(operation.toStdString(), 5);
        {
            LabelEnvelope envelope;
            try {
                envelope.Create(true);
                QFAIL("Create succeeded");
            } catch (const plugin::Exception &e) {
                QCOMPARE(e.Code(), 5);
                QCOMPARE(QString(e.Message()), message);
            }
            // The document is already restored when Create throws, before the envelope's
            // destructor runs, and it must still match after the destructor.
            QCOMPARE(hostsim::documentToJson(m_host->document()), before);
        }
        QCOMPARE(hostsim::documentToJson(m_host->document()), before);
        // Every handle opened during the failed Create must have been released.
        QCOMPARE(m_host->handles().live(), live);
    }

    void labelFromTheArtboard()
    {
        // Artboard (-20, -10)-(300, 200) around art (0, 0)-(100, 50): the label is the artboard,
        // 300 + 20 = 320 wide and 200 + 10 = 210 high.
        m_host->setDocument(simsupport::DocumentWithArt(kLabelPath, "[-20, -10, 300, 200]"));
        LabelEnvelope envelope;
        envelope.Create(false);
        QCOMPARE(envelope.LabelWidth(), Real(320));
        QCOMPARE(envelope.LabelHeight(), Real(210));
        ConeVerdict verdict;
        envelope.ApplyCone({ 100, 100, 0 }, verdict);
        // The artboard does not lie inside the artwork, so the mesh spans the artboard too.
        ComparePoint(Mesh().vertex(0, 0).point, { -20, -10 }, "first vertex");
        ComparePoint(Mesh().vertex(16, 8).point, { 300, 200 }, "last vertex");
    }

    // A host that cannot report the mesh's size, or does not merge its lines, must not hold the
    // run in an endless loop.
    void meshThatDoesNotShrinkEndsTheRebuild_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("skip");
        QTest::newRow("lines never removed") << "Mesh.RemoveGridLines" << 0;
        QTest::newRow("size query fails") << "Mesh.GetMeshSize" << 1;
    }
    void meshThatDoesNotShrinkEndsTheRebuild()
    {
        QFETCH(QString, operation);
        QFETCH(int, skip);
        m_host->setDocument(simsupport::DocumentWithArt(kLabelPath));
        LabelEnvelope envelope;
        envelope.Create(true);
        // The failure is armed only after Create, so it hits the rebuild inside ApplyCone; skip is
        // passed through as failOperation's third argument.
        m_host->failOperation(operation.toStdString(), 7, skip);
        ConeVerdict verdict;
        envelope.ApplyCone({ 100, 60, 0 }, verdict);
        // The test needs only that ApplyCone returns and the mesh is at least the 4 columns Create
        // made.
        QVERIFY(Mesh().columns() >= 4);
    }
};

// Runs without a GUI application object.
QTEST_GUILESS_MAIN(TestLabelEnvelope)
#include "tst_labelenvelope.moc"
