/*
 * Checks the models built from YAML descriptions: the geometry of each shape, its normals, how
 * shapes are placed and merged by material, how blend shapes move them, and what is reported for
 * bad input. Tests of good models write the YAML into a world's folder through LoadModel and
 * measure the mesh that comes back, against numbers worked out by hand. Tests of faults open a
 * world that uses the bad content and look for the message, its file and its line.
 */
#include "Engine/Core/Content/CheckContent.h"
#include "Engine/Core/Content/Content.h"
#include "Engine/Visuals/Model.h"
#include "Tests/Engine/Visuals/MeshChecks.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

// The counter runs on through the whole program, so each call writes a file with a new name.
// Content gives back the same model for a name it has already loaded, so a reused name could bring
// back an earlier shape.
Asset<Model> LoadModel(TestWorld& world, const std::string& yaml) {
    static int written = 0;
    const std::string name = Format("model{}", ++written);
    world.folder.Write(name + ".yaml", yaml);
    return world.GetContent().Load<Asset<Model>>(name);
}

// The area of a regular polygon whose corners lie on the circle: one triangle of radius² · sin(2π
// / sides) / 2 for each side. Six sides at 0.05 give about 0.0065, where the full circle has
// 0.00785.
float Polygon(int sides, float radius) {
    return sides / 2.0f * radius * radius * std::sin(glm::two_pi<float>() / sides);
}

TEST(Model, EveryShapeIsClosedFacesOutwardsAndHasItsTrueSize) {
    struct Case {
        std::string shape;
        // The full extent along each axis, not half of it.
        Vec3 size;
        // The volume of the solid with its flat facets, not of the ideal round one.
        float volume;
    };
    // The less obvious sums: a hexagon has its corners along Z, so it is narrower along X, by sin
    // 60°. A tube without `sides` has 24. The ring sector's 90 degrees are nine steps of 10. The
    // square with a hole leaves 0.04 - 0.01 = 0.03 of area. The lathe makes a cone, whose volume
    // is a third of base times height, and a third of 0.3 is 0.1. The swept arc has 18 chords,
    // each 2 · 0.5 · sin 2.5° long, which is 0.5 · 36 · sin 2.5° together.
    const std::vector<Case> cases{
        {"{box: [0.2, 0.1, 0.4]}", {0.2f, 0.1f, 0.4f}, 0.008f},
        // Each edge loses a prism of half the bevel squared, and each corner gains back a little.
        {"{box: [0.1, 0.2, 0.3], bevel: 0.01}",
         {0.1f, 0.2f, 0.3f},
         0.006f - 4 * 0.00005f * 0.54f + 8 * 1e-6f / 3 * 2},
        {"{cylinder: {radius: 0.1, height: 0.2, sides: 32}}", {0.2f, 0.2f, 0.2f}, Polygon(32, 0.1f) * 0.2f},
        {"{cylinder: {radius: 0.05, height: 0.02, sides: 6}}",
         {0.1f * std::sin(glm::radians(60.0f)), 0.02f, 0.1f},
         Polygon(6, 0.05f) * 0.02f},
        {"{tube: {outer: 0.1, inner: 0.05, height: 0.1}}",
         {0.2f, 0.1f, 0.2f},
         (Polygon(24, 0.1f) - Polygon(24, 0.05f)) * 0.1f},
        {"{ringSector: {outer: 1, inner: 0.8, height: 0.1, arc: 90}}",
         {1, 0.1f, 1},
         9 / 2.0f * (1 - 0.64f) * std::sin(glm::radians(10.0f)) * 0.1f},
        {"{extrude: {outline: [[0, 0], [0.2, 0], [0.2, 0.2], [0, 0.2]], holes: [[[0.05, 0.05], [0.05, 0.15], "
         "[0.15, "
         "0.15], [0.15, 0.05]]], depth: 0.05}}",
         {0.2f, 0.2f, 0.05f},
         0.03f * 0.05f},
        // An I-beam's outline, written clockwise: the reader turns it round.
        {"{extrude: {outline: [[-0.05, 0], [-0.05, 0.01], [-0.004, 0.01], [-0.004, 0.19], [-0.05, 0.19], "
         "[-0.05, 0.2], "
         "[0.05, 0.2], [0.05, 0.19], [0.004, 0.19], [0.004, 0.01], [0.05, 0.01], [0.05, 0]], depth: 1}}",
         {0.1f, 0.2f, 1},
         2 * 0.1f * 0.01f + 0.008f * 0.18f},
        {"{lathe: {profile: [[0, 0], [0.1, 0], [0, 0.3]], sides: 64}}",
         {0.2f, 0.3f, 0.2f},
         Polygon(64, 0.1f) * 0.1f},
        {"{sweep: {radius: 0.05, sides: 16, path: [[0, 0, 0], [1, 0, 0]]}}",
         {1, 0.1f, 0.1f},
         Polygon(16, 0.05f)},
        // A mitred corner loses on its inside what it gains on its outside.
        {"{sweep: {radius: 0.05, sides: 16, path: [[0, 0, 0], [1, 0, 0], [1, 0, 1]]}}",
         {1.05f, 0.1f, 1.05f},
         Polygon(16, 0.05f) * 2},
        {"{sweep: {radius: 0.02, sides: 12, arc: {radius: 0.5, angle: 90, segments: 18}}}",
         {0.52f, 0.04f, 0.52f},
         Polygon(12, 0.02f) * 0.5f * 36 * std::sin(glm::radians(2.5f))},
    };
    TestWorld world;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.shape);
        const Mesh& mesh = *LoadModel(world, "shapes: [" + test.shape + "]")->mesh;
        const Solid solid = Measure(mesh);
        EXPECT_EQ(solid.facingAgainstNormals, 0);
        // The margins scale with the volume, so that a thin nut and a metre of beam are held to
        // the same standard. Two per cent also covers the estimate for the bevelled corners.
        EXPECT_NEAR(solid.volume, test.volume, test.volume * 0.02f);
        EXPECT_NEAR(solid.volumeFromElsewhere, solid.volume, test.volume * 1e-3f) << "the surface has a gap";
        EXPECT_THAT(mesh.GetBounds().Size(), IsNear(test.size, 2e-3f));
        EXPECT_EQ(mesh.uvs.size(), mesh.positions.size());
    }
}

TEST(Model, ShadesRoundThingsSmoothAndCornersCrisp) {
    TestWorld world;
    // Collects the normals of all vertices at one point. A crisp edge needs several vertices in
    // the same place, one for each direction, so there can be more than one. The points asked for
    // below are the corner that lies along +Z, on the upper rim.
    const auto normalsAt = [&](const std::string& shape, Vec3 point) {
        const Mesh& mesh = *LoadModel(world, "shapes: [" + shape + "]")->mesh;
        std::vector<Vec3> normals;
        for (size_t i = 0; i < mesh.positions.size(); ++i) {
            if (glm::distance(mesh.positions[i], point) < 1e-4f) normals.push_back(mesh.normals[i]);
        }
        return normals;
    };
    // On the rim of a round cylinder the side is smooth: its normal there points straight out.
    for (Vec3 normal : normalsAt("{cylinder: {radius: 1, height: 1, sides: 32}}", {0, 0.5f, 1})) {
        EXPECT_TRUE(glm::distance(normal, kUp) < 1e-3f || glm::distance(normal, kForward) < 1e-3f)
            << normal.x << " " << normal.y << " " << normal.z;
    }
    // A hexagon's flats are flat: at a corner the normals point across the flats, 30 degrees off.
    for (Vec3 normal : normalsAt("{cylinder: {radius: 1, height: 1, sides: 6}}", {0, 0.5f, 1})) {
        // Leaves out the cap, whose normal points up. Each flat spans 60 degrees, so its normal is
        // 30 from the corner; if the sides were smoothed, the normal would point along the corner
        // itself, at 0.
        if (std::abs(normal.y) < 0.5f) EXPECT_NEAR(Angle(normal, kForward), 30, 0.1f);
    }
}

TEST(Model, MergesShapesIntoOneGroupPerMaterial) {
    TestWorld world;
    world.folder.Write("paint.yaml", "red: {_Color: '#ff0000'}\nblue: {_Color: '#0000ff'}");
    const auto model = LoadModel(world, R"(
shapes:
  - {box: [1, 1, 1], material: paint/red}
  - {cylinder: {radius: 0.1, height: 1}, at: [2, 0, 0], material: paint/blue}
  - {box: [0.5, 0.5, 0.5], at: [-2, 0, 0], material: paint/red}
)");
    const Mesh& mesh = *model->mesh;
    ASSERT_EQ(mesh.SubmeshCount(), 2);
    ASSERT_EQ(model->materials.size(), 2);
    // Groups stand in the order in which their materials first appear.
    EXPECT_EQ(model->materials[0]->GetColor("_Color"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(model->materials[1]->GetColor("_Color"), (Color{0, 0, 1, 1}));
    // A box has six faces of two triangles, so 36 indices. The second red box joins the first
    // one's group, although the blue cylinder is written between them.
    EXPECT_EQ(mesh.GetSubmesh(0).indexCount, 2 * 36);
    EXPECT_EQ(mesh.GetSubmesh(1).firstIndex, 2 * 36);
    EXPECT_EQ(mesh.GetSubmesh(1).indexCount + 72, mesh.indices.size());
    // The small box reaches furthest left, to -2 - 0.25, and the cylinder furthest right, to 2 +
    // 0.1. The other limits are those of the unit box.
    EXPECT_THAT(mesh.GetBounds().min, IsAt(-2.25f, -0.5f, -0.5f));
    EXPECT_THAT(mesh.GetBounds().max, IsAt(2.1f, 0.5f, 0.5f));
    EXPECT_EQ(model, world.GetContent().Load<Asset<Model>>(model->name)) << "a model is loaded once";
}

TEST(Model, PlacesOtherModelsAsShapesMergedIntoItsOwnGroups) {
    TestWorld world;
    world.folder.Write("paint.yaml", "red: {_Color: '#ff0000'}\nblue: {_Color: '#0000ff'}");
    world.folder.Write("peg.yaml", R"(
params: {tall: 1}
shapes:
  - {box: [0.1, $tall, 0.1], at: [0, $tall / 2, 0], material: paint/red}
  - {cylinder: {radius: 0.1, height: 0.02}, at: [0, $tall, 0], material: paint/blue}
)");
    // `with` replaces the peg's own default for `tall` in that one placement; the last peg keeps
    // the default of 1. A ring of radius 0 puts both copies in the same place, so the name has to
    // reach each copy as well as each shape within it.
    const auto model = LoadModel(world, R"(
shapes:
  - {box: [1, 0.1, 1], at: [0, -0.05, 0], material: paint/red}
  - {model: peg, with: {tall: 2}, at: [0.4, 0, 0], name: Pegs, repeat: {ring: 2, radius: 0}}
  - {model: peg, at: [0, 0, 0.4], rotate: [90, 0, 0]}
blendShapes:
  - {name: Rise, squash: Y, parts: [Pegs]}
)");
    const Mesh& mesh = *model->mesh;
    EXPECT_EQ(mesh.SubmeshCount(), 2) << "the placed pegs share the board's groups";
    // The board gives 0.5 along X. The tall pegs give 2 plus half the cap's thickness of 0.02. The
    // peg turned about X points along +Z from 0.4, and reaches 0.4 + 1 + 0.01.
    EXPECT_THAT(mesh.GetBounds().max, IsNear(Vec3{0.5f, 2.01f, 1.41f}, 1e-4f))
        << "the tall pegs, and one laid along Z";

    // The name of the placing shape is the part of everything it placed.
    const auto risen = Blended(mesh, 0, 100);
    for (size_t i = 0; i < risen.size(); ++i) {
        // Above 1.05 there are only the tall pegs, since the laid one is no higher than its cap's
        // radius of 0.1.
        if (mesh.positions[i].y > 1.05f) EXPECT_NEAR(risen[i].y, 0, 1e-5f) << "a tall peg is flattened";
        // Beyond 0.55 along Z there is only the laid peg, as the board ends at 0.5. The comparison
        // is exact, so its deltas must be zero and not merely small.
        if (mesh.positions[i].z > 0.55f) EXPECT_EQ(risen[i], mesh.positions[i]) << "the unnamed peg stays";
    }
}

TEST(Model, PlacesTurnsScalesAndRepeatsShapes) {
    TestWorld world;
    // Each kind of shape stands at a height of its own, 2, 5, 10 or 20, so that it can be measured
    // apart from the others in the one merged mesh.
    const auto model = LoadModel(world, R"(
params: {count: 3}
shapes:
  - {box: [0.1, 0.1, 0.3], rotate: [0, 90, 0], at: [0, 2, 0]}
  - {box: [0.1, 0.1, 0.1], at: [0, 5, 0], repeat: {ring: 4, radius: 1}}
  - {box: [0.1, 0.1 * ($i + 1), 0.1], at: [0, 10, 0], repeat: {row: $count, step: [1, 0, 0]}}
  - {cylinder: {radius: 0.1, height: 0.1}, at: [0, 20, 0], scale: [-1, 1, 1]}
)");
    const Mesh& mesh = *model->mesh;
    const auto near = [&](float y) {
        Bounds bounds = Bounds::Empty();
        for (Vec3 position : mesh.positions) {
            if (std::abs(position.y - y) < 0.5f) bounds.Include(position);
        }
        return bounds;
    };
    EXPECT_THAT(near(2).Size(), IsAt(0.3f, 0.1f, 0.1f)) << "turned about Y, its length lies along X";
    // Four copies at a distance of 1 from the centre span 2, plus half a box at either end.
    EXPECT_THAT(near(5).Size(), IsAt(2.1f, 0.1f, 2.1f));
    // `$i` counts from 0, so the copies are 0.1, 0.2 and 0.3 tall. The third stands at x = 2 and
    // reaches half its height above 10.
    EXPECT_THAT(near(10).max, IsAt(2.05f, 10.15f, 0.05f)) << "the third copy is three tenths tall";
    const Solid solid = Measure(mesh);
    // A scale of -1 mirrors the cylinder, which turns its winding round unless the builder
    // reverses it again. The count looks at each triangle, while the volume is a sum over all the
    // shapes.
    EXPECT_EQ(solid.facingAgainstNormals, 0) << "a mirrored shape still faces outwards";
    EXPECT_GT(solid.volume, 0);
}

TEST(Model, BlendShapeAtFullWeightCollapsesThePiece) {
    TestWorld world;
    const auto model = LoadModel(world, R"(
shapes:
  - {box: [1, 2, 1], at: [0, 1, 0], name: Column}
  - {cylinder: {radius: 0.2, height: 0.4}, at: [3, 0.2, 0], repeat: {row: 2, step: [0, 0, 1]}, name: Posts}
blendShapes:
  - {name: Rise, squash: Y}
  - {name: Grow, shrink: true}
  - {name: Top, squash: Y, to: 5, parts: [Column]}
)");
    const Mesh& mesh = *model->mesh;
    ASSERT_EQ(mesh.blendShapes.size(), 3);
    EXPECT_EQ(mesh.BlendShapeIndex("Grow"), 1);

    // Without `parts` a blend shape moves every piece, and without `to` this one flattens them to
    // y = 0, where the column and the posts stand.
    const Bounds risen = BoundsOf(Blended(mesh, 0, 100));
    EXPECT_NEAR(risen.Size().y, 0, 1e-5f) << "squashed flat";
    EXPECT_NEAR(risen.min.y, 0, 1e-5f) << "onto its base";
    // Half the weight goes half the way: the column, 2 high, is left 1 high.
    EXPECT_NEAR(BoundsOf(Blended(mesh, 0, 50)).Size().y, 1, 1e-5f);
    EXPECT_THAT(BoundsOf(Blended(mesh, 0, 0)).Size(), IsNear(mesh.GetBounds().Size(), 1e-6f));

    // Shrunk, each piece is a point at its own centre: the column and each post.
    std::vector<Vec3> points;
    // Many vertices fall onto the same point, so only points not met before are kept. The repeated
    // posts must give two of them, as each copy shrinks to its own centre and not to one they
    // share.
    for (Vec3 position : Blended(mesh, 1, 100)) {
        if (std::ranges::none_of(points, [&](Vec3 p) { return glm::distance(p, position) < 1e-5f; }))
            points.push_back(position);
    }
    EXPECT_THAT(points, testing::UnorderedElementsAre(IsAt(0, 1, 0), IsAt(3, 0.2f, 0), IsAt(3, 0.2f, 1)));

    const auto top = Blended(mesh, 2, 100);
    for (size_t i = 0; i < top.size(); ++i) {
        // The column ends at x = 0.5 and the posts begin at 2.8, so x = 2 tells them apart. `to:
        // 5` sets the height onto which the column is flattened.
        if (mesh.positions[i].x < 2) EXPECT_NEAR(top[i].y, 5, 1e-5f);
        if (mesh.positions[i].x > 2) EXPECT_EQ(top[i], mesh.positions[i]) << "only the parts it names move";
    }
}

TEST(Model, FaultsNameTheFileAndLine) {
    struct Case {
        std::string model;
        // Part of the expected message. Where it holds only the file and line, the wording is left
        // open.
        std::string fault;
    };
    // Each text is saved as bad.yaml, which is what makes the `{model: bad}` cases place
    // themselves. That would never end, so the nesting is cut off at a depth of 8.
    const std::vector<Case> cases{
        {"shapes:\n  - {sphere: 1}", "bad.yaml:2: a shape is a box, cylinder"},
        {"shapes:\n  - {cylinder: {radius: -1, height: 1}}", "bad.yaml:2: expected a length above zero"},
        {"shapes:\n  - {tube: {outer: 1, inner: 2, height: 1}}", "bad.yaml:2: the inner radius lies between"},
        {"shapes:\n  - {box: [1, 1, 1], material: nowhere}",
         "bad.yaml:2: there is no content named 'nowhere'"},
        {"shapes:\n  - {box: [1, 1, 1], colour: red}", "bad.yaml:2: "},
        {"shapes:\n  - {sweep: {radius: 1, path: [[0, 0, 0]]}}",
         "bad.yaml:2: a path has at least two points"},
        {"shapes: [{box: 1}]\nblendShapes:\n  - {name: B, squash: W}", "bad.yaml:3: 'W' is not a value of"},
        {"file: missing.glb", "bad.yaml:1: there is no model file 'missing.glb'"},
        {"shapes:\n  - {model: bad}", "bad.yaml:2: models placed in each other more than 8 deep"},
        {"shapes:\n  - {model: bad, material: paint}", "bad.yaml:2: "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.model);
        TestWorld world;
        world.folder.Write("bad.yaml", test.model);
        // Contains lets other errors stand beside the expected one.
        EXPECT_THAT(world.TryOpen("- MeshRenderer: {model: bad}"), Contains(HasSubstr(test.fault)));
    }
}

TEST(Model, CorruptOrMissingPicturesAreContentErrors) {
    TestWorld world;
    // It begins as a PNG does, but what follows is not one, so the picture fails when it is read
    // and not for being absent.
    world.folder.Write("pictures/broken.png", "\x89PNG but not really");
    EXPECT_THAT(
        world.TryOpen(
            "- MeshRenderer: {model: {shapes: [{box: 1, material: {_MainTex: pictures/broken.png}}]}}"),
        ElementsAre(HasSubstr(":1: 'pictures/broken.png' is not a picture that can be read")));
    EXPECT_THAT(
        world.TryOpen(
            "\n- MeshRenderer: {model: {shapes: [{box: 1, material: {_MainTex: pictures/gone.png}}]}}"),
        ElementsAre(HasSubstr(":2: there is no picture 'pictures/gone.png'")));

    // Checking content reads every picture and model file, used or not, and names the file itself.
    WorldSettings settings = world.Settings();
    // Replaces the whole list, so this test's folder is the only content folder named in the
    // settings.
    settings.contentFolders = {world.folder.Path()};
    // Nothing refers to this model, and four bytes are too few even for the header of a .glb.
    world.folder.Write("models/broken.glb", "glTF");
    std::vector<std::string> faults = CheckContent(settings);
    EXPECT_THAT(faults, Contains(HasSubstr("pictures/broken.png:1: 'pictures/broken.png' is not a picture")));
    EXPECT_THAT(faults, Contains(HasSubstr("models/broken.glb:1: 'models/broken.glb' is not a glTF model")));
}

}  // namespace
}  // namespace tavik
