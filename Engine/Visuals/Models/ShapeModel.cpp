/*
 * Builds a model from the list of shapes in a content file. `AddShape` checks a shape's
 * conditions, finds its kind and places each of its copies: `ReadPiece` makes the triangles for
 * the shared `MeshBuilder`, while a placed model goes through `AddModel` back into `AddShape` with
 * the outer matrix. Blend shapes are read after all shapes, because they measure the merged
 * vertices and choose pieces by name. The builder's `Finish` comes last.
 */
#include <cmath>

#include "Engine/Core/Content/Content.h"
#include "Engine/Core/Content/Repeat.h"
#include "Engine/Visuals/Models/MeshBuilder.h"
#include "Engine/Visuals/Models/Readers.h"
#include "Engine/Visuals/Models/Shapes.h"

namespace tavik {
namespace {

constexpr int kMostSides = 256;
constexpr size_t kMostVertices = 1'000'000;
// A model that places other models that place it would never end.
constexpr int kDeepestModel = 8;

// The key that names a shape's kind. `model` is not among them, since `ReadPiece` cannot make it.
constexpr std::initializer_list<std::string_view> kKinds{"box",     "cylinder", "tube", "ringSector",
                                                         "extrude", "lathe",    "sweep"};

/// `if` and `unless` take a switch, or a parameter that may have been left out.
bool Holds(const Value& condition) {
    // A missing value does not hold, and one that is not text does. Of texts, only the three below
    // count as off, so `no` or `0.0` holds.
    if (!condition) return false;
    if (!condition.IsText()) return true;
    const std::string text = condition.Text();
    return text != "false" && text != "none" && text != "0";
}

float Length(const Value& value) {
    const float length = value.As<float>();
    // Written this way round to catch a value that is not a number, for which `length <= 0` would
    // be false.
    if (!(length > 0)) value.Fail("expected a length above zero, not {}", length);
    return length;
}

// The fallback is checked like a given number. An arc of 3000 degrees has a fallback of 300 sides
// and fails unless the file gives fewer.
int Sides(const Value& value, int fallback, int fewest = 3) {
    const int sides = value.Or(fallback);
    if (sides < fewest || sides > kMostSides)
        value.Fail("expected between {} and {} sides", fewest, kMostSides);
    return sides;
}

std::vector<Vec2> Points(const Value& value, size_t fewest) {
    const auto points = value.As<std::vector<Vec2>>();
    if (points.size() < fewest) value.Fail("expected at least {} points", fewest);
    return points;
}

Piece ReadBox(const Value& shape) {
    const Vec3 size = shape["box"].As<Vec3>();
    if (!(size.x > 0 && size.y > 0 && size.z > 0)) shape["box"].Fail("a box's sizes are above zero");
    return Box(size, shape["bevel"].Or(0.0f));
}

Piece ReadTube(const Value& tube, const std::optional<bool>& smooth, bool sector) {
    tube.AllowOnly({"outer", "inner", "height", "sides", "from", "arc"});
    const float outer = Length(tube["outer"]);
    const float inner = tube["inner"].Or(0.0f);
    if (inner < 0 || inner >= outer) tube["inner"].Fail("the inner radius lies between 0 and the outer one");
    const float height = Length(tube["height"]);
    if (!sector) return Tube(outer, inner, height, Sides(tube["sides"], 24), smooth);
    const float arc = tube["arc"].As<float>();
    // One side for every 10 degrees begun, whichever way the arc turns: 95 gives 10, -45 gives 5,
    // and 0 still gives 1. A single side is enough here because the ring does not have to close.
    // `ReadPath` divides its arc the same way.
    const int sides = Sides(tube["sides"], std::max(1, static_cast<int>(std::ceil(std::abs(arc) / 10))), 1);
    return RingSector(outer, inner, height, tube["from"].Or(0.0f), arc, sides, smooth);
}

// An `arc` goes before a `path` when both are given.
std::vector<Vec3> ReadPath(const Value& sweep) {
    if (const Value arc = sweep["arc"]) {
        arc.AllowOnly({"radius", "angle", "from", "segments"});
        const float angle = arc["angle"].As<float>();
        const int segments =
            Sides(arc["segments"], std::max(1, static_cast<int>(std::ceil(std::abs(angle) / 10))), 1);
        return ArcPath(Length(arc["radius"]), arc["from"].Or(0.0f), angle, segments);
    }
    const auto path = sweep["path"].As<std::vector<Vec3>>();
    if (path.size() < 2) sweep["path"].Fail("a path has at least two points");
    return path;
}

// `kind` must be one of `kKinds`: whatever is not matched on the way down is read as a sweep.
Piece ReadPiece(const Value& shape, std::string_view kind) {
    const Value body = shape[kind];
    // Stays empty when the file does not say, and is passed on so.
    const std::optional<bool> smooth = shape["smooth"].As<std::optional<bool>>();
    if (kind == "box") return ReadBox(shape);
    if (kind == "cylinder") {
        body.AllowOnly({"radius", "height", "sides"});
        return Cylinder(Length(body["radius"]), Length(body["height"]), Sides(body["sides"], 24), smooth);
    }
    if (kind == "tube" || kind == "ringSector") return ReadTube(body, smooth, kind == "ringSector");
    if (kind == "extrude") {
        body.AllowOnly({"outline", "holes", "depth"});
        std::vector<std::vector<Vec2>> holes;
        for (const Value& hole : body["holes"].Items()) holes.push_back(Points(hole, 3));
        return Extrude(Points(body["outline"], 3), holes, Length(body["depth"]), smooth);
    }
    if (kind == "lathe") {
        body.AllowOnly({"profile", "closed", "sides", "from", "arc"});
        return Turn({.profile = Points(body["profile"], 2),
                     .closed = body["closed"].Or(false),
                     .sides = Sides(body["sides"], 24),
                     .from = body["from"].Or(0.0f),
                     .arc = body["arc"].Or(360.0f),
                     .smooth = smooth});
    }
    body.AllowOnly({"radius", "outline", "sides", "path", "arc", "caps"});
    // With an outline, `radius` and `sides` are not read.
    const std::vector<Vec2> profile = body["outline"]
                                          ? Points(body["outline"], 3)
                                          : Circle(Length(body["radius"]), Sides(body["sides"], 16));
    return SweepAlong(
        {.profile = profile, .path = ReadPath(body), .caps = body["caps"].Or(true), .smooth = smooth});
}

// What a placed model hands down to its shapes. The defaults are those of the outermost model: no
// movement, no name, depth 0.
struct Placing {
    Mat4 matrix{1};
    std::string part;
    int depth = 0;
};

void AddShape(const Value& shape, MeshBuilder& builder, const Asset<Material>& standard,
              const Placing& outer = {});

/// The shapes of another model, placed as one shape: an assembly keeps one mesh per material however
/// many pieces it is made of.
void AddModel(const Value& shape, const Mat4& matrix, const std::string& part, MeshBuilder& builder,
              const Asset<Material>& standard, int depth) {
    // Shapes of the outermost model have depth 0, so eight placed models may lie within each other
    // and the ninth fails.
    if (depth >= kDeepestModel)
        shape["model"].Fail("models placed in each other more than {} deep", kDeepestModel);
    const Value document = shape.GetContent().Open(shape["model"], {shape["with"]});
    // A model that names a glTF file has no `shapes` and stops here.
    if (!document.IsMap() || !document["shapes"]) shape["model"].Fail("a placed model is one made of shapes");
    // `blendShapes` may be present but is not read: only those of the outermost model are made.
    document.AllowOnly({"params", "shapes", "blendShapes"});
    for (const Value& inner : document["shapes"].Items())
        AddShape(inner, builder, standard, {.matrix = matrix, .part = part, .depth = depth + 1});
}

void AddShape(const Value& shape, MeshBuilder& builder, const Asset<Material>& standard,
              const Placing& outer) {
    if (!shape.IsMap()) shape.Fail("a shape is a map such as {{box: [1, 1, 1]}}");
    // Goes through the keys to tell a missing `if`, which keeps the shape, from an `if` whose
    // value is missing, which leaves it out. `unless` needs no such care, since both cases keep
    // the shape.
    for (const Value& key : shape.Keys()) {
        if (key.Text() == "if" && !Holds(shape["if"])) return;
    }
    if (Holds(shape["unless"])) return;

    std::string kind;
    for (const Value& key : shape.Keys()) {
        if (std::ranges::count(kKinds, key.Text()) == 0) continue;
        if (!kind.empty()) key.Fail("a shape is one of its kinds, not both {} and {}", kind, key.Text());
        kind = key.Text();
    }
    if (shape["model"]) {
        if (!kind.empty()) shape["model"].Fail("a shape is one of its kinds, not both {} and model", kind);
        kind = "model";
    }
    if (kind.empty())
        shape.Fail("a shape is a box, cylinder, tube, ringSector, extrude, lathe, sweep or model");
    if (kind == "model")
        shape.AllowOnly({"model", "with", "at", "rotate", "scale", "repeat", "name", "if", "unless"});
    else
        shape.AllowOnly(
            {kind, "bevel", "at", "rotate", "scale", "material", "smooth", "repeat", "name", "if", "unless"});
    // The list above allows `bevel` for each kind but `model`; this narrows it to boxes.
    if (shape["bevel"] && kind != "box") shape["bevel"].Fail("only a box has a bevel");

    const Mat4 placed =
        Compose(shape["at"].Or(Vec3{0}), shape["rotate"].Or(kNoRotation), shape["scale"].Or(Vec3{1}));
    // The outer name wins, so a blend shape can address a whole placed model by one name. Names
    // inside it count only when it has none itself.
    const std::string part = outer.part.empty() ? shape["name"].Or(std::string{}) : outer.part;
    // Without `repeat` there is one copy that does not move, and the loop below serves both cases.
    const std::vector<Pose> copies =
        shape["repeat"] ? RepeatPoses(shape["repeat"]) : std::vector<Pose>{Pose{}};
    for (size_t i = 0; i < copies.size(); ++i) {
        // Sizes and material are read from `copy` inside the loop, as they may depend on its
        // index; kind, place and name are settled once for all copies.
        const Value copy = shape["repeat"] ? shape.WithIndex(static_cast<int>(i)) : shape;
        // Acts from right to left: the copy's pose, then the shape's own place, then the outer
        // model's. The steps of `repeat` are thus scaled and turned with the shape: at scale 2,
        // copies 1 apart stand 2 apart.
        const Mat4 matrix = outer.matrix * placed * Compose(copies[i].position, copies[i].rotation);
        if (kind == "model") {
            AddModel(copy, matrix, part, builder, standard, outer.depth);
            continue;
        }
        const Asset<Material> material = copy["material"] ? copy["material"].As<Asset<Material>>() : standard;
        builder.Add(ReadPiece(copy, kind), matrix, material, part);
        // Counts the vertices of the whole model so far, placed models included, so a long
        // `repeat` is stopped soon after it passes the limit.
        if (builder.GetMesh().positions.size() > kMostVertices)
            shape.Fail("this model has more than {} vertices", kMostVertices);
    }
}

/// A blend shape that collapses the pieces at full weight, so that a weight running from 100 to 0 builds
/// them up: squashed flat along an axis, or each shrunk to its own centre.
void AddBlendShape(const Value& entry, MeshBuilder& builder) {
    entry.AllowOnly({"name", "squash", "to", "shrink", "parts"});
    Mesh& mesh = builder.GetMesh();
    BlendShape shape{entry["name"].As<std::string>()};
    if (mesh.BlendShapeIndex(shape.name) >= 0)
        entry["name"].Fail("there are two blend shapes '{}'", shape.name);
    // Zeros for the whole mesh, so pieces that are not chosen stay where they are. The normals
    // keep zero deltas in both kinds of blend shape.
    shape.positionDeltas.assign(mesh.positions.size(), Vec3{0});
    shape.normalDeltas.assign(mesh.positions.size(), Vec3{0});

    const auto parts = entry["parts"].Or(std::vector<std::string>{});
    // Looks for each name first: a misspelt one would otherwise simply choose nothing.
    for (const std::string& part : parts) {
        if (std::ranges::none_of(builder.Pieces(), [&](const auto& piece) { return piece.part == part; }))
            entry["parts"].Fail("there is no shape named '{}'", part);
    }
    std::vector<MeshBuilder::Placed> chosen;
    for (const auto& piece : builder.Pieces()) {
        // No names means all pieces. Copies and the pieces of a placed model share a name and are
        // chosen together.
        if (parts.empty() || std::ranges::count(parts, piece.part)) chosen.push_back(piece);
    }
    const auto vertices = [&](const MeshBuilder::Placed& piece) {
        return std::span{mesh.positions}.subspan(piece.firstVertex, piece.vertexCount);
    };

    // The two are equal when both are given or neither is; exactly one is wanted.
    if (entry["squash"].IsText() == entry["shrink"].IsText())
        entry.Fail("a blend shape either squashes along an axis or shrinks each shape");
    if (const Value squash = entry["squash"]) {
        const int axis = static_cast<int>(squash.As<Axis>());
        float lowest = 1e30f;
        for (const auto& piece : chosen) {
            for (Vec3 position : vertices(piece)) lowest = std::min(lowest, position[axis]);
        }
        // By default all chosen pieces fall to the lowest point among them, not each to its own:
        // with one from 0 to 1 and another from 2 to 3, both end at 0.
        const float to = entry["to"].Or(lowest);
        for (const auto& piece : chosen) {
            // A delta is the goal less the position: a vertex at 1.5 that goes to 0 gets -1.5 on
            // this axis and 0 on the others.
            for (uint32_t i = piece.firstVertex; i < piece.firstVertex + piece.vertexCount; ++i)
                shape.positionDeltas[i][axis] = to - mesh.positions[i][axis];
        }
    } else {
        // `shrink: false` is text as well, so it passes the test above and is refused here.
        if (!entry["shrink"].As<bool>()) entry["shrink"].Fail("expected true");
        for (const auto& piece : chosen) {
            // Measured for each piece alone. The goal is the middle of its bounds and not the mean
            // of its vertices, so an end with many vertices does not draw it nearer.
            Bounds bounds = Bounds::Empty();
            for (Vec3 position : vertices(piece)) bounds.Include(position);
            for (uint32_t i = piece.firstVertex; i < piece.firstVertex + piece.vertexCount; ++i)
                shape.positionDeltas[i] = bounds.Center() - mesh.positions[i];
        }
    }
    mesh.blendShapes.push_back(std::move(shape));
}

}  // namespace

Asset<Model> ReadShapes(const Value& document, const std::string& name) {
    if (!document.IsMap()) document.Fail("a model is a map with shapes, or a file");
    document.AllowOnly({"params", "shapes", "blendShapes"});
    if (!document["shapes"]) document.Fail("a model needs shapes, or a file");
    Content& content = document.GetContent();
    // Grey for shapes that name no material, cached under one name so that models share it.
    const Asset<Material> standard = content.Cached<Material>("#unpainted", [] {
        return Material::Make(Shading::Lit, {0.7f, 0.7f, 0.7f}).Shared();
    });

    MeshBuilder builder;
    // Each shape is tried on its own, so that one run can report the mistakes of several. Blend
    // shapes wait until there are none, since a shape that failed would be missing among the names
    // they look for.
    Faults faults;
    for (const Value& shape : document["shapes"].Items())
        faults.Try([&] { AddShape(shape, builder, standard); });
    faults.ThrowIfAny();
    // Conditions may have left out each shape, or their scales flattened them to nothing.
    if (builder.Pieces().empty()) document["shapes"].Fail("the model has no shapes");
    for (const Value& entry : document["blendShapes"].Items()) AddBlendShape(entry, builder);
    return builder.Finish(name);
}

}  // namespace tavik
