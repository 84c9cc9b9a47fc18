/*
 * Converts a SimDocument to and from an indented JSON text and loads or saves it as a file. Writer
 * walks each layer's group tree and nests every art as an object, with envelope meshes and
 * contents nested inside their envelope rather than among the children. Reader rebuilds the arts
 * map depth-first, so a child's id is known before its parent's children list is stored. Art read
 * without a positive id first gets a negative provisional id. numberProvisional must run once,
 * after every layer is read, so that those arts get real ids above all stored ones and every
 * reference to them is rewritten.
 */
#include "host/sim/documentjson.h"

#include "host/sdk/hostcodes.h"
#include "host/sdk/suiteversions.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <stdexcept>

namespace hostsim {

namespace {

const char *const kFormat = "velumo-host-document";

// Maps type codes to the names written in the file; codes missing from the table are written as
// plain numbers, and Reader::type accepts either form.
const std::map<int16_t, QString> &typeNames()
{
    static const std::map<int16_t, QString> names = {
        { hostsdk::kGroupArt, "group" },   { hostsdk::kPathArt, "path" },
        { hostsdk::kPlacedArt, "placed" }, { hostsdk::kRasterArt, "raster" },
        { hostsdk::kMeshArt, "mesh" },     { hostsdk::kEnvelopeArt, "envelope" },
        { hostsdk::kTextArt, "text" },
    };
    return names;
}

// Every read or write error leaves through here as std::runtime_error with a common prefix, so
// callers catch a single exception type.
[[noreturn]] void fail(const QString &what)
{
    throw std::runtime_error(("Document file: " + what).toStdString());
}

// Ids stay far below the top of the int range, so that numbering new art never overflows.
constexpr int kMaxArtId = 1 << 30;
// The grid of new envelope meshes: a plug-in merges and splits it line by line, which for thousands of
// lines takes minutes; the host's own meshes stay far smaller.
constexpr int kMaxMeshGrid = 100;

// An id as stored: 0 when absent; refused beyond kMaxArtId.
int idFrom(const QJsonValue &value, const char *what)
{
    // A missing or non-numeric value reads as 0, and a fraction is truncated by the int conversion
    // (3.7 gives 3). Zero and negative ids pass this check and are treated as absent by
    // Reader::art.
    const double id = value.toDouble(0);
    if (id > kMaxArtId)
        fail(QString("%1 %2 is too large (at most %3)").arg(what).arg(id, 0, 'f', 0).arg(kMaxArtId));
    return int(id);
}

QJsonArray pointJson(double x, double y)
{
    return { x, y };
}

Point pointFrom(const QJsonValue &value)
{
    const QJsonArray a = value.toArray();
    if (a.size() != 2)
        fail("a point needs two numbers");
    return { a[0].toDouble(), a[1].toDouble() };
}

QJsonArray boxJson(const Box &b)
{
    return { b.x0, b.y0, b.x1, b.y1 };
}

Box boxFrom(const QJsonValue &value)
{
    const QJsonArray a = value.toArray();
    if (a.size() != 4)
        fail("a rectangle needs four numbers");
    // Corners may come in any order; normalising keeps the Box invariant, so [10, 20, 0, 5]
    // becomes (0, 5, 10, 20).
    return Box::normalised(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble());
}

QJsonObject colourJson(bool paint, const hostsdk::HostColourT<double> &c)
{
    return { { "paint", paint },
             { "kind", c.kind },
             { "components",
               QJsonArray { c.components[0], c.components[1], c.components[2], c.components[3] } } };
}

void colourFrom(const QJsonObject &o, bool &paint, hostsdk::HostColourT<double> &c)
{
    paint = o["paint"].toBool();
    // A missing kind reads as kColourNone, and each missing component reads as 0, because at()
    // beyond the array's end yields an undefined value.
    c.kind = int16_t(o["kind"].toInt(hostsdk::kColourNone));
    const QJsonArray components = o["components"].toArray();
    for (int i = 0; i < 4; ++i)
        c.components[i] = components.at(i).toDouble();
}

QJsonValue controlJson(const std::optional<Point> &c)
{
    // An absent control point is written as JSON null, which Reader::mesh skips and so leaves
    // unset.
    return c ? QJsonValue(pointJson(c->x, c->y)) : QJsonValue();
}

class Writer
{
public:
    explicit Writer(const SimDocument &d) : doc(d) { }

    // Writes the art and, recursively, the group children and envelope parts it owns.
    QJsonObject art(int id) const
    {
        const Art &a = doc.art(id);
        QJsonObject o { { "id", a.id } };
        auto name = typeNames().find(a.type);
        o["type"] = name != typeNames().end() ? QJsonValue(name->second) : QJsonValue(a.type);
        if (!a.name.empty())
            o["name"] = QString::fromStdString(a.name);
        for (auto [bit, key] : { std::pair { hostsdk::kArtSelected, "selected" },
                                 { hostsdk::kArtLocked, "locked" },
                                 { hostsdk::kArtHidden, "hidden" } })
            if (a.attributes & bit)
                o[key] = true;
        if (a.clipping)
            o["clipping"] = true;
        if (a.clipGroup)
            o["clipGroup"] = true;
        // Only one of these branches applies. Groups, meshes and envelopes store no bounds, and a
        // path stores bounds only when it has no segments.
        if (a.type == hostsdk::kGroupArt) {
            QJsonArray children;
            for (int child : a.children)
                children.append(art(child));
            o["children"] = children;
        } else if (a.type == hostsdk::kMeshArt) {
            o["mesh"] = mesh(a.mesh);
        } else if (a.type == hostsdk::kEnvelopeArt) {
            QJsonObject envelope { { "options", QJsonArray { a.envelopeOptions.deformFlags,
                                                             a.envelopeOptions.fidelity } } };
            if (a.envelopeMesh)
                envelope["mesh"] = art(a.envelopeMesh);
            if (a.envelopeContents)
                envelope["contents"] = art(a.envelopeContents);
            o["envelope"] = envelope;
        } else if (a.type != hostsdk::kPathArt || a.segments.empty()) {
            o["bounds"] = boxJson(a.bounds);
        }
        if (a.type == hostsdk::kPathArt)
            path(a, o);
        if (a.type == hostsdk::kRasterArt)
            o["raster"] = QJsonObject { { "flags", a.raster.flags },
                                        { "width", a.raster.pixelWidth },
                                        { "height", a.raster.pixelHeight },
                                        { "colourSpace", a.raster.colourSpace },
                                        { "bitsPerPixel", a.raster.bitsPerPixel },
                                        { "originalColourSpace", a.raster.originalColourSpace } };
        return o;
    }

private:
    static void path(const Art &a, QJsonObject &o)
    {
        QJsonArray segments;
        for (const auto &s : a.segments)
            segments.append(QJsonObject { { "point", pointJson(s.point.x, s.point.y) },
                                          { "in", pointJson(s.in.x, s.in.y) },
                                          { "out", pointJson(s.out.x, s.out.y) },
                                          { "corner", s.corner } });
        o["segments"] = segments;
        o["closed"] = a.closed;
        o["style"] = QJsonObject { { "fill", colourJson(a.style.fillPaint, a.style.fillColour) },
                                   { "stroke", colourJson(a.style.strokePaint, a.style.strokeColour) },
                                   { "strokeWidth", a.style.strokeWidth },
                                   { "miterLimit", a.style.miterLimit },
                                   { "outputResolution", a.style.outputResolution } };
    }

    static QJsonObject mesh(const MeshGrid &grid)
    {
        QJsonArray vertices;
        for (const MeshVertex &v : grid.vertices())
            vertices.append(QJsonObject {
                    { "point", pointJson(v.point.x, v.point.y) },
                    { "controls", QJsonArray { controlJson(v.controls[0]), controlJson(v.controls[1]),
                                               controlJson(v.controls[2]), controlJson(v.controls[3]) } } });
        return { { "columns", grid.columns() }, { "rows", grid.rows() }, { "vertices", vertices } };
    }

    const SimDocument &doc;
};

class Reader
{
public:
    explicit Reader(SimDocument &d) : doc(d) { }

    // Reads one art and everything nested in it, with parent as its parent id. It returns the id
    // that was given, which is provisional (negative) when the file had none.
    int art(const QJsonValue &value, int parent)
    {
        if (!value.isObject())
            fail("an art must be an object");
        const QJsonObject o = value.toObject();
        int id = idFrom(o["id"], "art id");
        // Provisional ids count down -1, -2, ... per Reader, so they can never collide with stored
        // ids, which are positive.
        if (id <= 0)
            id = --provisional; // numbered after every stored id is known
        // Covers clashes between stored ids across the whole file, including arts nested in
        // envelopes.
        if (doc.arts.count(id))
            fail(QString("art id %1 is used twice").arg(id));
        Art &a = doc.arts[id];
        a.id = id;
        a.parent = parent;
        a.type = type(o["type"]);
        a.name = o["name"].toString().toStdString();
        // Flags absent from the object count as false; the attributes are built fresh, not merged.
        a.attributes = (o["selected"].toBool() ? hostsdk::kArtSelected : 0)
                       | (o["locked"].toBool() ? hostsdk::kArtLocked : 0)
                       | (o["hidden"].toBool() ? hostsdk::kArtHidden : 0);
        a.clipping = o["clipping"].toBool();
        a.clipGroup = o["clipGroup"].toBool();
        if (o.contains("bounds"))
            a.bounds = boxFrom(o["bounds"]);
        std::vector<int> children;
        // Children are read first, recursively, and each inserts its own entry into doc.arts, so
        // later steps look the art up again through doc.arts[id].
        for (const QJsonValue &child : o["children"].toArray())
            children.push_back(art(child, id));
        doc.arts[id].children = children;
        if (o.contains("segments"))
            path(o, doc.arts[id]);
        if (o.contains("raster"))
            raster(o["raster"].toObject(), doc.arts[id].raster);
        if (o.contains("mesh"))
            doc.arts[id].mesh = mesh(o["mesh"].toObject());
        // Envelope parts are read as arts whose parent is this envelope, but they are not added to
        // its children.
        if (o.contains("envelope"))
            envelope(o["envelope"].toObject(), id);
        // A mesh art must end up with a grid, either from its "mesh" object or not at all, which
        // is an error.
        if (doc.arts[id].type == hostsdk::kMeshArt && doc.arts[id].mesh.columns() == 0)
            fail(QString("mesh %1 has no grid").arg(id));
        return id;
    }

    // Gives the art read without an id real ids above every stored one.
    void numberProvisional()
    {
        // Starts above both the stored nextId and the highest id in use. Example: stored ids up to
        // 7, nextId 5 and three arts read without an id (-1, -2, -3) give next = 8.
        int next = std::max(doc.nextId, doc.arts.empty() ? 1 : doc.arts.rbegin()->first + 1);
        std::map<int, int> renumbered;
        // The map iterates in ascending order, so the most negative id, the last read, is numbered
        // first: -3 becomes 8, -2 becomes 9, -1 becomes 10, and nextId becomes 11.
        for (const auto &[id, a] : doc.arts)
            if (id < 0)
                renumbered[id] = next++;
        doc.nextId = next;
        if (renumbered.empty())
            return;
        auto map = [&](int &id) {
            auto found = renumbered.find(id);
            if (found != renumbered.end())
                id = found->second;
        };
        // The map is rebuilt because the keys themselves change; each art is copied under its new
        // id after all its own references are rewritten.
        std::map<int, Art> arts;
        for (auto &[id, a] : doc.arts) {
            map(a.id);
            map(a.parent);
            for (int &child : a.children)
                map(child);
            map(a.envelopeMesh);
            map(a.envelopeContents);
            arts[a.id] = a;
        }
        doc.arts = std::move(arts);
        // Layers refer to their top group by id too, so a layer whose group had no id must follow
        // the renumbering.
        for (Layer &layer : doc.layers)
            map(layer.group);
    }

private:
    static int16_t type(const QJsonValue &value)
    {
        // Numeric types are taken as they stand, even when the table does not know them; a string
        // must match a known name, and an absent type fails as an unknown one.
        if (value.isDouble())
            return int16_t(value.toInt());
        for (const auto &[code, name] : typeNames())
            if (name == value.toString())
                return code;
        fail("unknown art type \"" + value.toString() + "\"");
    }

    static void path(const QJsonObject &o, Art &a)
    {
        for (const QJsonValue &value : o["segments"].toArray()) {
            const QJsonObject s = value.toObject();
            const Point p = pointFrom(s["point"]);
            // A missing handle defaults to the anchor point itself, which makes that side of the
            // segment straight.
            const Point in = s.contains("in") ? pointFrom(s["in"]) : p;
            const Point out = s.contains("out") ? pointFrom(s["out"]) : p;
            a.segments.push_back(
                    { { p.x, p.y }, { in.x, in.y }, { out.x, out.y }, s["corner"].toBool(true) });
        }
        a.closed = o["closed"].toBool();
        const QJsonObject style = o["style"].toObject();
        colourFrom(style["fill"].toObject(), a.style.fillPaint, a.style.fillColour);
        colourFrom(style["stroke"].toObject(), a.style.strokePaint, a.style.strokeColour);
        a.style.strokeWidth = style["strokeWidth"].toDouble();
        a.style.miterLimit = style["miterLimit"].toDouble();
        a.style.outputResolution = style["outputResolution"].toDouble();
    }

    static void raster(const QJsonObject &o, hostsdk::RasterRecord &r)
    {
        r.flags = uint16_t(o["flags"].toInt());
        r.pixelWidth = o["width"].toInt();
        r.pixelHeight = o["height"].toInt();
        r.colourSpace = int16_t(o["colourSpace"].toInt());
        // A missing bitsPerPixel reads as 8, while every other raster field defaults to 0.
        r.bitsPerPixel = int16_t(o["bitsPerPixel"].toInt(8));
        r.originalColourSpace = int16_t(o["originalColourSpace"].toInt());
    }

    static MeshGrid mesh(const QJsonObject &o)
    {
        const int columns = o["columns"].toInt(), rows = o["rows"].toInt();
        // An absent vertices list is refused here; an empty one goes on to MeshGrid, which decides
        // whether the grid is valid.
        if (!o.contains("vertices"))
            fail("a mesh needs its vertices");
        std::vector<MeshVertex> vertices;
        for (const QJsonValue &value : o["vertices"].toArray()) {
            const QJsonObject v = value.toObject();
            MeshVertex vertex;
            vertex.point = pointFrom(v["point"]);
            const QJsonArray controls = v["controls"].toArray();
            // Extra controls beyond four are ignored, and fewer than four leave the rest unset.
            for (int i = 0; i < 4 && i < controls.size(); ++i)
                if (!controls[i].isNull())
                    vertex.controls[size_t(i)] = pointFrom(controls[i]);
            vertices.push_back(vertex);
        }
        try {
            return MeshGrid(columns, rows, vertices);
        } catch (const std::runtime_error &e) {
            // The grid's own validation message is rethrown with the document prefix.
            fail(e.what());
        }
    }

    void envelope(const QJsonObject &o, int id)
    {
        const QJsonArray options = o["options"].toArray();
        hostsdk::EnvelopeOptions read { options.at(0).toInt(), options.at(1).toInt() };
        // Mesh and contents are read before the envelope's fields are set, so their nested reads
        // cannot disturb these values; 0 means the part is absent.
        const int mesh = o.contains("mesh") ? art(o["mesh"], id) : 0;
        const int contents = o.contains("contents") ? art(o["contents"], id) : 0;
        Art &a = doc.arts[id];
        a.envelopeOptions = read;
        a.envelopeMesh = mesh;
        a.envelopeContents = contents;
    }

    SimDocument &doc;
    int provisional = 0;
};

} // namespace

QByteArray documentToJson(const SimDocument &document)
{
    Writer writer(document);
    QJsonArray layers;
    for (const Layer &layer : document.layers)
        layers.append(QJsonObject { { "name", QString::fromStdString(layer.name) },
                                    { "visible", layer.visible },
                                    { "editable", layer.editable },
                                    { "group", writer.art(layer.group) } });
    QJsonArray artboards;
    for (const Box &box : document.artboards)
        artboards.append(boxJson(box));
    // Root keys match the checks in documentFromJson; meshGrid holds [columns, rows] of the
    // default envelope mesh.
    const QJsonObject root { { "format", kFormat },
                             { "version", 1 },
                             { "hostMajor", document.hostMajor },
                             { "rulerUnits", document.rulerUnits },
                             { "meshGrid",
                               QJsonArray { document.defaultMeshColumns, document.defaultMeshRows } },
                             { "artboards", artboards },
                             { "activeArtboard", document.activeArtboard },
                             { "nextId", document.nextId },
                             { "layers", layers } };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

SimDocument documentFromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument parsed = QJsonDocument::fromJson(json, &error);
    // A syntax error yields a null document with the reason in error.
    if (parsed.isNull())
        fail(error.errorString());
    const QJsonObject root = parsed.object();
    // A root that is not an object reads as an empty object and fails this format check.
    if (root["format"].toString() != kFormat || root["version"].toInt() != 1)
        fail(QString("not a %1 of version 1").arg(kFormat));
    SimDocument document;
    // Absent settings take defaults: the newest host major version, ruler points, a 4 x 4 mesh
    // grid and, if there are artboards, the first one active, otherwise -1.
    document.hostMajor = root["hostMajor"].toInt(hostsdk::kNewestHostMajor);
    if (document.hostMajor < hostsdk::kOldestHostMajor || document.hostMajor > hostsdk::kNewestHostMajor)
        fail("the host major version must be between 16 and 25");
    document.rulerUnits = int16_t(root["rulerUnits"].toInt(hostsdk::kRulerPoints));
    const QJsonArray grid = root["meshGrid"].toArray();
    document.defaultMeshColumns = grid.at(0).toInt(4);
    document.defaultMeshRows = grid.at(1).toInt(4);
    if (document.defaultMeshColumns < 1 || document.defaultMeshRows < 1)
        fail("the mesh grid needs at least one column and one row");
    if (document.defaultMeshColumns > kMaxMeshGrid || document.defaultMeshRows > kMaxMeshGrid)
        fail(QString("the mesh grid can have at most %1 columns and %1 rows").arg(kMaxMeshGrid));
    for (const QJsonValue &box : root["artboards"].toArray())
        document.artboards.push_back(boxFrom(box));
    document.activeArtboard = root["activeArtboard"].toInt(document.artboards.empty() ? -1 : 0);
    // nextId is never below 1, so it cannot hand out 0, which the reader treats as no id.
    document.nextId = std::max(1, idFrom(root["nextId"], "the next id"));
    Reader reader(document);
    for (const QJsonValue &value : root["layers"].toArray()) {
        const QJsonObject o = value.toObject();
        Layer layer;
        layer.name = o["name"].toString().toStdString();
        layer.visible = o["visible"].toBool(true);
        layer.editable = o["editable"].toBool(true);
        // A layer without a group object gets an empty group, which numberProvisional later gives
        // a real id.
        layer.group = reader.art(o["group"].isObject() ? o["group"] : QJsonObject { { "type", "group" } }, 0);
        if (document.art(layer.group).type != hostsdk::kGroupArt)
            fail("a layer's art must be a group");
        document.layers.push_back(layer);
    }
    // Runs only after every layer is read, so new ids clear every stored id in the file, not just
    // those read so far.
    reader.numberProvisional();
    return document;
}

SimDocument loadDocument(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + file.fileName() + ": " + file.errorString());
    return documentFromJson(file.readAll());
}

void saveDocument(const SimDocument &document, const std::string &path)
{
    QFile file(QString::fromStdString(path));
    // A failed open or a failed write is reported with Qt's error text; the file is truncated
    // first, so a failed write can leave it empty or partial.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(documentToJson(document)) < 0)
        fail("cannot write " + file.fileName() + ": " + file.errorString());
}

} // namespace hostsim
