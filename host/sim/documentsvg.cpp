/*
 * Draws the document as an SVG string for a person to view. Drawing writes into one string stream:
 * a header whose viewBox spans the artboards and all non-empty layers plus a margin, then the
 * artboards, then each visible layer's art depth-first in reverse child order, so the first child
 * lands on top. Art is emitted as polylines sampled from its path curves or bounds box. Art inside
 * an envelope goes through a Warp that maps it through the envelope's mesh grid, and the mesh
 * itself is drawn as cubic Bézier curves along its rows and columns.
 */
#include "host/sim/documentsvg.h"

#include "host/sdk/hostcodes.h"

#include <sstream>
#include <vector>

namespace hostsim {

namespace {

class Drawing
{
public:
    explicit Drawing(const SimDocument &document) : doc(document)
    {
        // Fixed notation with three decimals keeps every coordinate short and free of exponents.
        out.setf(std::ios::fixed);
        out.precision(3);
    }

    std::string draw()
    {
        const Box extent = extentWithMargin();
        // The scale(1 -1) group flips y so document coordinates, y up, can be written unchanged;
        // the viewBox therefore starts at -y1. Example: an extent from y 0 to 100 gives a viewBox
        // from -100 to 0, and y 100 lands at the top.
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << extent.x0 << " " << -extent.y1 << " "
            << extent.x1 - extent.x0 << " " << extent.y1 - extent.y0 << "\">\n"
            << "<g transform=\"scale(1 -1)\" fill=\"none\" stroke-width=\"0.75\">\n";
        for (const Box &artboard : doc.artboards)
            rect(artboard, "artboard", "#888888", "stroke-dasharray=\"6 4\"");
        // Layers are drawn last to first, so the first layer ends up on top; invisible layers are
        // skipped but still count in the extent.
        for (auto layer = doc.layers.rbegin(); layer != doc.layers.rend(); ++layer)
            if (layer->visible)
                children(doc.art(layer->group), Warp());
        out << "</g>\n</svg>\n";
        return out.str();
    }

private:
    Box extentWithMargin() const
    {
        Box extent;
        bool any = false;
        auto add = [&](const Box &b) {
            // The first box seeds the extent, so the default zero box never widens it. With
            // nothing to add, the result is a 20 x 20 box around the origin.
            extent = any ? extent.united(b) : b;
            any = true;
        };
        for (const Box &artboard : doc.artboards)
            add(artboard);
        for (const Layer &layer : doc.layers)
            if (!doc.art(layer.group).children.empty())
                add(doc.boundsOf(layer.group));
        const double margin = 10;
        return { extent.x0 - margin, extent.y0 - margin, extent.x1 + margin, extent.y1 + margin };
    }

    // Where the art inside an envelope is drawn: through the mesh, from the contents' own extent.
    struct Warp
    {
        const MeshGrid *mesh = nullptr;
        Box span;
        Point operator()(Point p) const
        {
            // An envelope object without a grid (not a mesh at all) leaves the art flat.
            if (!mesh || mesh->columns() == 0)
                return p;
            const double w = span.x1 - span.x0, h = span.y1 - span.y0;
            // Maps the point to unit coordinates of the contents' extent before asking the mesh.
            // Example: span x 0..200, p.x 50 gives 0.25. A zero-width or zero-height span maps to
            // 0 on that axis.
            return mesh->map(w > 0 ? (p.x - span.x0) / w : 0, h > 0 ? (p.y - span.y0) / h : 0);
        }
    };

    // Bottom-most first, so the topmost art is drawn last.
    void children(const Art &group, const Warp &warp)
    {
        for (auto child = group.children.rbegin(); child != group.children.rend(); ++child)
            art(doc.art(*child), warp);
    }

    void art(const Art &a, const Warp &warp)
    {
        if (a.attributes & hostsdk::kArtHidden)
            return;
        switch (a.type) {
        case hostsdk::kGroupArt:
            children(a, warp);
            break;
        case hostsdk::kEnvelopeArt:
            // The contents get a fresh warp from this envelope's mesh and extent alone; the warp
            // passed in is not applied to them. The mesh is drawn afterwards, flat, on top.
            if (a.envelopeContents && a.envelopeMesh)
                art(doc.art(a.envelopeContents),
                    { &doc.art(a.envelopeMesh).mesh, doc.boundsOf(a.envelopeContents) });
            if (a.envelopeMesh)
                mesh(doc.art(a.envelopeMesh).mesh);
            break;
        case hostsdk::kMeshArt:
            mesh(a.mesh);
            break;
        default:
            outline(a, warp);
            break;
        }
    }

    // The art's outline, each curve or box edge sampled so the warp can bend it.
    void outline(const Art &a, const Warp &warp)
    {
        constexpr int kSteps = 16;
        std::vector<Point> points;
        if (a.type == hostsdk::kPathArt && !a.segments.empty()) {
            const auto &s = a.segments;
            points.push_back({ s[0].point.x, s[0].point.y });
            // An open path with n anchors has n - 1 curves; a closed one adds the curve from the
            // last anchor back to the first. A single anchor gives only the start point.
            const size_t count = a.closed ? s.size() : s.size() - 1;
            for (size_t k = 0; k < count; ++k) {
                const auto &from = s[k];
                const auto &to = s[(k + 1) % s.size()];
                for (int step = 1; step <= kSteps; ++step) {
                    const double t = double(step) / kSteps, r = 1 - t;
                    // Cubic Bézier from the anchor through its out handle and the next anchor's in
                    // handle, sampled at 16 steps so the warp can bend each piece.
                    points.push_back({ r * r * r * from.point.x + 3 * r * r * t * from.out.x
                                               + 3 * r * t * t * to.in.x + t * t * t * to.point.x,
                                       r * r * r * from.point.y + 3 * r * r * t * from.out.y
                                               + 3 * r * t * t * to.in.y + t * t * t * to.point.y });
                }
            }
        } else {
            // Non-path art, and paths with no segments, are drawn as their bounds rectangle, with
            // each of its four edges split into 16 steps, 65 points in all.
            const Box b = doc.boundsOf(a.id);
            const Point corners[]
                    = { { b.x0, b.y0 }, { b.x1, b.y0 }, { b.x1, b.y1 }, { b.x0, b.y1 }, { b.x0, b.y0 } };
            points.push_back(corners[0]);
            for (int k = 0; k < 4; ++k)
                for (int step = 1; step <= kSteps; ++step)
                    points.push_back(lerp(corners[k], corners[k + 1], double(step) / kSteps));
        }
        out << "<path class=\"art\" stroke=\"#1f5fbf\" d=\"";
        for (size_t k = 0; k < points.size(); ++k) {
            // Every point, including the start, goes through the warp; outside an envelope the
            // warp returns it unchanged.
            const Point p = warp(points[k]);
            out << (k ? " L " : "M ") << p.x << " " << p.y;
        }
        out << "\"/>\n";
    }

    void rect(const Box &b, const char *kind, const char *colour, const char *extra)
    {
        out << "<rect class=\"" << kind << "\" x=\"" << b.x0 << "\" y=\"" << b.y0 << "\" width=\""
            << b.x1 - b.x0 << "\" height=\"" << b.y1 - b.y0 << "\" stroke=\"" << colour << "\" " << extra
            << "/>\n";
    }

    // One curve along each row and each column of the mesh, through its vertices and control points.
    void mesh(const MeshGrid &grid)
    {
        // A mesh without a grid draws nothing.
        if (grid.columns() == 0)
            return;
        // The loops run to rows and columns inclusive, since each line passes through one vertex
        // more than it has patches. Rows use controls 0 and 1, columns 2 and 3.
        for (int j = 0; j <= grid.rows(); ++j)
            curve(
                    "mesh-row", grid.columns(), [&](int i) { return &grid.vertex(i, j); }, 0);
        for (int i = 0; i <= grid.columns(); ++i)
            curve(
                    "mesh-column", grid.rows(), [&](int j) { return &grid.vertex(i, j); }, 2);
    }

    template<typename VertexAt>
    void curve(const char *kind, int patches, VertexAt at, int nextControl)
    {
        const MeshVertex *first = at(0);
        out << "<path class=\"" << kind << "\" stroke=\"#d03a2f\" d=\"M " << first->point.x << " "
            << first->point.y;
        for (int k = 0; k < patches; ++k) {
            const MeshVertex *from = at(k);
            const MeshVertex *to = at(k + 1);
            // Each patch runs from the out control of one vertex to the in control of the next,
            // which is nextControl + 1; a missing control falls back to its vertex, flattening
            // that end of the curve.
            const Point c1 = from->controls[size_t(nextControl)].value_or(from->point);
            const Point c2 = to->controls[size_t(nextControl + 1)].value_or(to->point);
            out << " C " << c1.x << " " << c1.y << " " << c2.x << " " << c2.y << " " << to->point.x << " "
                << to->point.y;
        }
        out << "\"/>\n";
    }

    const SimDocument &doc;
    std::ostringstream out;
};

} // namespace

std::string drawSvg(const SimDocument &document)
{
    return Drawing(document).draw();
}

} // namespace hostsim
