/*
 * Builds small worlds, draws them offscreen and checks the colour bytes and draw counts that come
 * back. A typical test fills a Stage through Add and Sun, calls Look for a picture, then samples
 * that picture at a point of the world with At. Look and At share the stage's eye, so a picture
 * has to be sampled before the eye is moved. Many tests take a picture, change one thing and
 * compare a second picture with the first. Edits to a material show at the next Look, while edits
 * to the data of a mesh or texture need its Changed() first.
 */
#include "Engine/Devices/PictureTaker.h"
#include "Engine/Visuals/Camera.h"
#include "Engine/Visuals/Enclosure.h"
#include "Engine/Visuals/Light.h"
#include "Tests/Support/Shapes.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

// The pictures, the eyes' aspect and the mapping from world to pixel all use this one size. If
// they differed, At would read the wrong pixels.
constexpr Size kSize{160, 90};

/// A small world seen from a fixed eye, drawn offscreen.
struct Stage : TestWorld {
    PictureTaker pictures{kSize};
    // Looks straight at the world's origin: from (0, 1, -4), one step along (0, -1, 4) ends at (0,
    // 0, 0). Tests may replace it between pictures.
    Eye eye = Eye::At({{0, 1, -4}, LookRotation({0, -1, 4})}, kSize.Aspect());

    // Names need not be unique, as several tests add many objects under one name. Passing the same
    // mesh or material to several calls makes the objects share it, which the tests on sharing
    // rely on. The returned reference lets a test move, turn or re-parent the object later.
    Ref<Object> Add(const std::string& name, Vec3 position, Asset<Mesh> mesh, Asset<Material> material) {
        const Ref<Object> object = CreateObject(name);
        object->SetPosition(position);
        Show(*object, std::move(mesh), std::move(material));
        return object;
    }

    // The direction becomes the object's rotation and need not be of unit length. The light keeps
    // its default kind; a test that wants a lamp sets Kind::Point itself.
    Ref<Light> Sun(Vec3 shinesTowards) {
        const Ref<Object> object = CreateObject("Sun");
        object->SetRotation(LookRotation(shinesTowards));
        return object->Add<Light>();
    }

    /// With TAVIK_TEST_PICTURES set to a folder, each picture is also written there, to be looked at.
    Picture Look() {
        Picture picture = pictures.Take(*this, eye);
        // getenv gives null when the variable is not set, and then nothing is written. The picture
        // returned is the same either way.
        if (const char* folder = std::getenv("TAVIK_TEST_PICTURES")) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            picture.WritePng(Format("{}/{}-{}.png", folder, test->name(), ++looks_));
        }
        return picture;
    }

    /// Where a point of the world is in the picture.
    std::pair<int, int> PixelOf(Vec3 point) const {
        // Projects the point to clip space, divides by w, then maps -1..1 onto the picture. The y
        // axis is flipped because row 0 is at the top: ndc (0, 0) gives (80, 45) and ndc (-1, 1)
        // gives (0, 0). Nothing is clamped, so the point must lie in front of the eye and inside
        // its view.
        const Vec4 clip = eye.ViewProjection() * Vec4{point, 1};
        const Vec2 ndc = Vec2{clip} / clip.w;
        return {static_cast<int>((ndc.x * 0.5f + 0.5f) * kSize.width),
                static_cast<int>((0.5f - ndc.y * 0.5f) * kSize.height)};
    }
    // Uses the eye as it is now, not as it was when the picture was taken. This name also hides
    // the At of TestWorld, so finding an object by name needs the qualified call.
    std::array<uint8_t, 4> At(const Picture& picture, Vec3 point) const {
        const auto [x, y] = PixelOf(point);
        return picture.At(x, y);
    }

private:
    int looks_ = 0;
};

// Makes a new material at each call. Tests that want two objects to share one keep the result and
// pass it twice.
Asset<Material> Grey(Shading shading = Shading::Lit) {
    return Material::Make(shading, {0.6f, 0.6f, 0.6f, 1});
}

bool IsBlack(const Picture& picture) {
    // The counter runs over the bytes in order, and those at 3, 7, 11 and so on are alpha, which
    // is skipped: an opaque black pixel is 0, 0, 0, 255.
    return std::ranges::all_of(picture.rgba,
                               [i = 0](uint8_t byte) mutable { return i++ % 4 == 3 || byte == 0; });
}

TEST(Renderer, LightsTheSideOfABoxThatFacesTheLight) {
    Stage stage;
    // From this corner both the -x and the -z side of the box are in view. The sun shines along
    // +x, so it meets the first face on and only grazes along the second, whose normal is at right
    // angles to it.
    stage.eye = Eye::At({{-2.5f, 1.5f, -2.5f}, LookRotation({2.5f, -1.5f, 2.5f})}, kSize.Aspect());
    stage.Add("Box", {0, 0, 0}, BoxMesh(), Grey());
    stage.Sun({1, -0.2f, 0});
    const Picture picture = stage.Look();
    const auto lit = stage.At(picture, {-0.5f, 0, 0});
    const auto away = stage.At(picture, {0, 0, -0.5f});
    // The bytes are promoted to int before the sum, so adding 60 cannot wrap round.
    EXPECT_GT(lit[0], away[0] + 60);
}

TEST(Renderer, EachStretchOfALongWallIsLitByTheLampsThatReachItHoweverManyLampsThereAre) {
    // Twelve lamps, one before each stretch of a wall of one piece, more than one surface can take.
    Stage stage;
    stage.eye = Eye::At({{0, 0.5f, -5}, LookRotation({0, 0, 1})}, kSize.Aspect());
    const Ref<Object> wall = stage.CreateObject("Wall");
    constexpr int kStretches = 12;
    // Centres the row on x = 0: stretch 0 is at (0 - 5.5) * 0.5 = -2.75 and stretch 11 at 2.75.
    // The spacing equals a stretch's width, so there are no gaps.
    const auto x = [](int i) { return (i - (kStretches - 1) / 2.0f) * 0.5f; };
    for (int i = 0; i < kStretches; ++i) {
        stage.Add("Stretch", {x(i), 0.5f, 1}, BoxMesh({0.5f, 1, 0.1f}), Grey())->SetParent(wall);
        const Ref<Object> lamp = stage.CreateObject("Lamp");
        lamp->SetPosition({x(i), 0.5f, 0.5f});
        const Ref<Light> light = lamp->Add<Light>();
        light->kind = Light::Kind::Point;
        // The wall's face is at z = 0.95, 0.45 from a lamp at z = 0.5. A lamp reaches the middle
        // of its own stretch, and just reaches the middle of the next, about 0.67 away. Two
        // stretches along, the distance is about 1.1, past its range.
        light->range = 0.7f;
        light->intensity = 4;
    }
    const Picture lit = stage.Look();
    std::vector<int> reds;
    for (int i = 0; i < kStretches; ++i) reds.push_back(stage.At(lit, {x(i), 0.5f, 0.95f})[0]);
    // The red values are already taken, so the lamps can go out now. The next picture gives the
    // wall's brightness without them, as the level to beat.
    for (const Ref<Light>& light : stage.FindAll<Light>()) light->GetObject().SetActive(false);
    const int dark = stage.At(stage.Look(), {0, 0.5f, 0.95f})[0];
    for (int i = 0; i < kStretches; ++i) {
        EXPECT_GT(reds[i], dark + 40) << "stretch " << i;
        // Comparing with stretch 0 catches lamps being dropped part of the way along the wall,
        // which would leave some stretches darker than others.
        EXPECT_NEAR(reds[i], reds[0], 6) << "stretch " << i;
    }
}

TEST(Renderer, DrawsWithFourSamplesAPixelUnlessToldToDrawWithOne) {
    // A white square turned on black: along its slanted edges, four samples a pixel give shades between.
    const auto shades = [](int samples) {
        Stage stage;
        stage.pictures.GetRenderer().SetSamples(samples);
        stage.eye = Eye::At({{0, 0, -3}, LookRotation({0, 0, 1})}, kSize.Aspect());
        const Ref<Object> square = stage.Add("Square", {0, 0, 0}, BoxMesh({1, 1, 0.01f}),
                                             Material::Make(Shading::Unlit, {1, 1, 1, 1}));
        square->SetRotation(Euler(0, 0, 30));
        // Stands behind the square in place of the sky, so that shades between black and white
        // come from the square's edges.
        stage.Add("Backdrop", {0, 0, 1}, BoxMesh({20, 20, 0.01f}),
                  Material::Make(Shading::Unlit, {0, 0, 0, 1}));
        const Picture picture = stage.Look();
        int between = 0, white = 0;
        for (int y = 0; y < kSize.height; ++y) {
            for (int x = 0; x < kSize.width; ++x) {
                const uint8_t red = picture.At(x, y)[0];
                // Each comparison adds 0 or 1. Red from 21 to 234 counts as between and 235 or
                // more as white; anything darker counts as neither.
                between += red > 20 && red < 235;
                white += red >= 235;
            }
        }
        EXPECT_GT(white, 400) << samples << " samples: the square is drawn";
        return between;
    };
    EXPECT_GT(shades(4), 40);
    // With one sample a pixel is either the square or the backdrop, so not a single mixed shade is
    // allowed.
    EXPECT_EQ(shades(1), 0);
}

TEST(Renderer, FogTakesFarSurfacesTowardsItsColourAndLeavesNearOnes) {
    Stage stage;
    stage.Add("Near", {-0.6f, 0, 0}, BoxMesh({1, 1, 0.1f}), Material::Make(Shading::Unlit, {1, 0, 0, 1}));
    // Set far to the side as well as far away, so that the near box does not cover the point
    // sampled. Its front face is at z = 199.5, just behind that point.
    stage.Add("Far", {30, 0, 200}, BoxMesh({40, 40, 1}), Material::Make(Shading::Unlit, {1, 0, 0, 1}));
    stage.CreateObject("Air")->Add<Environment>([](Environment& air) {
        air.fogDensity = 0.02f;
        air.fogColor = {0, 1, 0, 1};
    });
    const Picture picture = stage.Look();
    EXPECT_GT(stage.At(picture, {-0.6f, 0, 0})[0], 240);
    const auto far = stage.At(picture, {30, 0, 199});
    EXPECT_GT(far[1], 240);
    EXPECT_LT(far[0], 30);
}

TEST(Renderer, AnOverlayDarkensEverythingAtFullAlphaAndNothingAtNone) {
    Stage stage;
    stage.Add("Box", {0, 0, 0}, BoxMesh(), Grey());
    stage.Sun({0, -1, 1});
    const Picture before = stage.Look();
    // Without this, a scene that came out black from the start would let the checks at full alpha
    // pass for nothing.
    ASSERT_FALSE(IsBlack(before));

    // The screen of a fade sits just in front of the eye, nearer than its near plane.
    const auto screen = Material::Make(Shading::Overlay, {0, 0, 0, 0});
    const Ref<Object> fade = stage.Add("Fade", {0, 0, 0}, QuadMesh({2, 2}), screen);
    // Half of (0, -0.01, 0.04) puts the quad about 0.02 from the eye along its line of sight, and
    // the rotation matches the eye's, so the quad lies square across the whole view.
    fade->SetPose({stage.eye.position + Vec3{0, -0.01f, 0.04f} * 0.5f, LookRotation({0, -1, 4})});
    // At alpha 0 the overlay must leave every byte as it was, not merely look the same.
    EXPECT_EQ(stage.Look().rgba, before.rgba);
    // An alpha above 1 has to act as full cover, so 255 must give the same black as 1.
    for (const float alpha : {1.0f, 255.0f}) {
        screen->SetColor("_Color", {0, 0, 0, alpha});
        EXPECT_TRUE(IsBlack(stage.Look())) << alpha;
    }
    screen->SetColor("_Color", {0, 0, 0, 0.5f});
    const Picture half = stage.Look();
    EXPECT_FALSE(IsBlack(half));
    EXPECT_LT(stage.At(half, {0, 0, -0.5f})[0], stage.At(before, {0, 0, -0.5f})[0]);
}

TEST(Renderer, AChangeToOneRenderersOwnMaterialLeavesItsNeighbourAlone) {
    Stage stage;
    const auto shared = Grey();
    const auto left = stage.Add("Left", {-1, 0, 0}, BoxMesh(), shared);
    stage.Add("Right", {1, 0, 0}, BoxMesh(), shared);
    stage.Sun({0.3f, -1, 1});
    const Picture before = stage.Look();
    // OwnMaterial gives this renderer a material apart from the shared one. The last check
    // confirms that the shared grey still holds its first colour.
    left->Get<MeshRenderer>()->OwnMaterial()->SetColor("_Color", {1, 0, 0, 1});
    const Picture after = stage.Look();
    const Vec3 leftFace{-1, 0, -0.5f}, rightFace{1, 0, -0.5f};
    EXPECT_GT(stage.At(after, leftFace)[0], stage.At(after, leftFace)[1] + 50);
    EXPECT_EQ(stage.At(after, rightFace), stage.At(before, rightFace));
    EXPECT_EQ(shared->GetColor("_Color"), (Color{0.6f, 0.6f, 0.6f, 1}));
}

TEST(Renderer, ABlendShapeAtFullWeightChangesTheOutline) {
    Stage stage;
    auto mesh = BoxMesh();
    BlendShape taller{.name = "Taller"};
    // One delta is added per vertex, in the order of the positions. Vertices above y = 0 rise by
    // 1, so at full weight the box's top goes from 0.5 to 1.5.
    for (const Vec3 position : mesh->positions)
        taller.positionDeltas.push_back({0, position.y > 0 ? 1.0f : 0, 0});
    mesh->blendShapes.push_back(taller);
    mesh->Changed();
    const auto box = stage.Add("Box", {0, 0, 0}, mesh, Material::Make(Shading::Unlit, {1, 0, 0, 1}));
    const auto renderer = box->Get<MeshRenderer>();
    // Between the top at rest, 0.5, and the raised top, 1.5: this point shows the sky until the
    // shape is applied.
    const Vec3 above{0, 1.2f, -0.5f};
    const auto sky = stage.At(stage.Look(), above);
    // Weights run to 100, not to 1.
    renderer->SetBlendShapeWeight(0, 100);
    EXPECT_THAT(stage.At(stage.Look(), above), ElementsAre(255, 0, 0, 255));
    renderer->SetBlendShapeWeight(0, 0);
    EXPECT_EQ(stage.At(stage.Look(), above), sky);
}

TEST(Renderer, FadeAtZeroHidesASurfaceAndInBetweenShowsWhatIsBehind) {
    Stage stage;
    stage.Add("Back", {0, 0, 2}, BoxMesh({4, 4, 0.1f}), Material::Make(Shading::Unlit, {0, 0, 1, 1}));
    const auto dirt = Material::Make(Shading::Unlit, {1, 0, 0, 1});
    stage.Add("Dirt", {0, 0, 0}, QuadMesh(), dirt);
    const Vec3 middle{0, 0, 0};
    EXPECT_THAT(stage.At(stage.Look(), middle), ElementsAre(255, 0, 0, 255));
    // The test keeps hold of the material the quad uses, so setting a value here is enough for the
    // next picture.
    dirt->SetFloat("_Fade", 0.5f);
    const auto half = stage.At(stage.Look(), middle);
    EXPECT_GT(half[0], 100);
    EXPECT_GT(half[2], 100);
    dirt->SetFloat("_Fade", 0);
    EXPECT_THAT(stage.At(stage.Look(), middle), ElementsAre(0, 0, 255, 255));
}

TEST(Renderer, TransparencyLetsTheBackgroundThroughInOrder) {
    Stage stage;
    stage.Add("Back", {0, 0, 2}, BoxMesh({4, 4, 0.1f}), Material::Make(Shading::Unlit, {1, 0, 0, 1}));
    // Two panes, the nearer made first: drawn furthest first, each shows through the other.
    stage.Add("Near", {0, 0, -0.5f}, QuadMesh(), Material::Make(Shading::Transparent, {0, 0, 1, 0.5f}));
    // Drawn in the right order, the red back becomes half red and half green under this pane, then
    // a quarter red, a quarter green and half blue under the nearer one. Drawn in the order they
    // were made, green would end up stronger than blue, and the last check would fail.
    stage.Add("Far", {0, 0, 0.5f}, QuadMesh(), Material::Make(Shading::Transparent, {0, 1, 0, 0.5f}));
    const auto seen = stage.At(stage.Look(), {0, 0, 0});
    EXPECT_GT(seen[0], 60);
    EXPECT_GT(seen[1], 60);
    EXPECT_GT(seen[2], seen[1]) << "the nearer pane is on top";
}

TEST(Renderer, DropsWhatIsBehindTheEyeAndDrawsSharedMeshesTogether) {
    Stage stage;
    const auto box = BoxMesh({0.2f, 0.2f, 0.2f});
    const auto material = Grey(Shading::Unlit);
    // Eight columns from x = -1.4 to 1.4 and five rows from y = 0 to 1.6. All forty share one mesh
    // and one material, which lets them go out in a single draw call.
    for (int i = 0; i < 40; ++i) stage.Add("Bolt", {(i % 8) * 0.4f - 1.4f, (i / 8) * 0.4f, 0}, box, material);
    // The eye is at z = -4 and looks towards +z, so an object at z = -8 is behind it and must not
    // be counted.
    const auto behind = stage.Add("Behind", {0, 1, -8}, BoxMesh(), Grey(Shading::Unlit));
    stage.Look();
    const DrawStats all = stage.pictures.Stats();
    EXPECT_EQ(all.drawCalls, 2) << "the bolts and the sky";
    // A box has 12 triangles and the sky is a single one: 480 + 1.
    EXPECT_EQ(all.triangles, 40 * 12 + 1);
    behind->SetPosition({0, 1, 2});
    stage.Look();
    // The box moved into view has a mesh and material of its own, so it adds one call to the bolts
    // and the sky.
    EXPECT_EQ(stage.pictures.Stats().drawCalls, 3);
}

TEST(Renderer, MergesWhatStaysWhereItIsAndLooksAlikeAndDrawsWhatMovesWhereItIs) {
    Stage stage;
    // Parts of one rack, each its own mesh and its own material, all alike: one of them is mirrored.
    const Ref<Object> rack = stage.CreateObject("Rack");
    std::vector<Ref<Object>> parts;
    // The widths run from 0.2 to 0.229, so no two meshes are equal and sharing a mesh cannot
    // explain a low draw count. The parts fill six columns and five rows around the origin.
    for (int i = 0; i < 30; ++i) {
        parts.push_back(stage.Add("Part", {(i % 6) * 0.5f - 1.25f, (i / 6) * 0.4f - 0.8f, 0},
                                  BoxMesh({0.2f + i * 0.001f, 0.2f, 0.2f}),
                                  Material::Make(Shading::Unlit, {1, 0, 0, 1})));
    }
    for (const Ref<Object>& part : parts) part->SetParent(rack);
    // A negative scale on one axis reverses the winding of the part's triangles, which merging has
    // to cope with.
    parts[7]->SetLocalScale({-1, 1, 1});
    const Picture first = stage.Look();
    EXPECT_EQ(stage.pictures.Stats().drawCalls, 2) << "the rack and the sky";
    EXPECT_EQ(stage.pictures.Stats().triangles, 30 * 12 + 1);
    EXPECT_THAT(stage.At(first, parts[7]->Position()), ElementsAre(255, 0, 0, 255)) << "the mirrored one";

    // Moved, it is drawn where it is now, on its own, until it has stayed there a while.
    const Vec3 was = parts[0]->Position();
    // Above the top row, whose parts end at y = 0.9, so the new place was empty before. The three
    // calls are then the remaining parts, this one and the sky.
    parts[0]->SetPosition({0, 1.4f, 0});
    const Picture moved = stage.Look();
    EXPECT_EQ(stage.pictures.Stats().drawCalls, 3);
    EXPECT_THAT(stage.At(moved, {0, 1.4f, 0}), ElementsAre(255, 0, 0, 255));
    // The old place must be empty too: a merged mesh that still held the part would go on showing
    // red here.
    EXPECT_NE(stage.At(moved, was)[0], 255);
    // Lets the moved part stay still long enough to be merged again, which brings the count back
    // to two.
    stage.Run(1s);
    stage.Look();
    EXPECT_EQ(stage.pictures.Stats().drawCalls, 2);
    // A colour of its own takes it out again.
    parts[3]->Get<MeshRenderer>()->OwnMaterial()->SetColor("_Color", {0, 0, 1, 1});
    const Picture recoloured = stage.Look();
    EXPECT_EQ(stage.pictures.Stats().drawCalls, 3);
    EXPECT_THAT(stage.At(recoloured, parts[3]->Position()), ElementsAre(0, 0, 255, 255));
}

TEST(Renderer, AnEnclosureHidesWhatLiesOnTheOtherSideOfItsWall) {
    Stage stage;
    // The shell is centred on the origin with radius 2, so it crosses the z axis at 2, in the
    // middle of the object named Wall, which reaches from 1.95 to 2.05. That object is drawn from
    // either side.
    stage.CreateObject("Vessel")->Add<Enclosure>([](Enclosure& vessel) {
        vessel.radius = 2;
        vessel.height = 4;
    });
    stage.Add("Inside", {0, 0, 1}, BoxMesh({0.5f, 0.5f, 0.5f}), Material::Make(Shading::Unlit, {1, 0, 0, 1}));
    stage.Add("Outside", {0, 0, 6}, BoxMesh({5, 2, 0.5f}), Material::Make(Shading::Unlit, {0, 0, 1, 1}));
    stage.Add("Wall", {0, 0, 2}, BoxMesh({1, 1, 0.1f}), Material::Make(Shading::Unlit, {0, 1, 0, 0.5f}));
    stage.eye = Eye::At({{0, 0, -1}, kNoRotation}, kSize.Aspect());
    const Picture within = stage.Look();
    EXPECT_THAT(stage.At(within, {0, 0, 1}), ElementsAre(255, 0, 0, 255));
    // The line from the eye to this point passes z = 2 at x = 1.8 * 3 / 7, about 0.77, clear of
    // the wall's edge at 0.5 and of the inside box. Nothing but the shell can hide the blue.
    EXPECT_THAT(stage.At(within, {1.8f, 0, 6}), Not(ElementsAre(0, 0, 255, 255))) << "beyond the wall";
    EXPECT_EQ(stage.pictures.Stats().drawCalls, 3) << "inside, the wall that crosses the shell, and the sky";

    // Now outside the shell, so the box inside is dropped. The blue one shows even though the
    // vessel stands between it and the eye.
    stage.eye = Eye::At({{0, 0, -5}, kNoRotation}, kSize.Aspect());
    const Picture without = stage.Look();
    EXPECT_THAT(stage.At(without, {1.8f, 0, 6}), ElementsAre(0, 0, 255, 255));
    EXPECT_EQ(stage.pictures.Stats().drawCalls, 3) << "outside, the wall and the sky";
}

TEST(Renderer, DrawsEachOfTwoEyesAndCountsEachOnItsOwn) {
    Stage stage;
    stage.Add("Red", {-3, 0, 0}, BoxMesh(), Material::Make(Shading::Unlit, {1, 0, 0, 1}));
    stage.Add("Blue", {3, 0, 0}, BoxMesh(), Material::Make(Shading::Unlit, {0, 0, 1, 1}));
    stage.Add("Green", {3, 1, 0}, BoxMesh({0.5f, 0.5f, 0.5f}), Material::Make(Shading::Unlit, {0, 1, 0, 1}));
    const std::array eyes{Eye::At({{-3, 0, -3}, kNoRotation}, kSize.Aspect()),
                          Eye::At({{3, 0, -3}, kNoRotation}, kSize.Aspect())};
    Renderer& renderer = stage.pictures.GetRenderer();
    // Goes to the renderer directly, since the picture taker's helper draws for one eye. Read and
    // Stats then use the eye's place in this array as their index.
    renderer.Draw(stage, eyes, kSize);
    // Each eye faces its own box squarely, so the middle pixel is that box's colour. The green box
    // starts at y = 0.75, above the middle.
    EXPECT_THAT(renderer.Read(0).At(kSize.width / 2, kSize.height / 2), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(renderer.Read(1).At(kSize.width / 2, kSize.height / 2), ElementsAre(0, 0, 255, 255));
    ASSERT_EQ(renderer.Stats().size(), 2u);
    EXPECT_EQ(renderer.Stats()[0].drawCalls, 2);
    // The left eye counts the red box and the sky; the right one counts the blue box, the green
    // box and the sky.
    EXPECT_EQ(renderer.Stats()[1].drawCalls, 3);
}

TEST(Renderer, ACameraWithATargetDrawsIntoItsTextureTheRightWayUp) {
    Stage stage;
    // Red above, blue below, far from the stage: only the camera sees them.
    stage.Add("Red", {0, 50.5f, 0}, BoxMesh({2, 1, 1}), Material::Make(Shading::Unlit, {1, 0, 0, 1}));
    // The two boxes meet at y = 50, the height of the camera, so the upper half of its view is red
    // and the lower half blue. A flipped texture would swap them on the screen.
    stage.Add("Blue", {0, 49.5f, 0}, BoxMesh({2, 1, 1}), Material::Make(Shading::Unlit, {0, 0, 1, 1}));
    auto target = std::make_shared<Texture>(32, 32);
    const Ref<Object> lens = stage.CreateObject("Lens");
    lens->SetPose({{0, 50, -2}, kNoRotation});
    // The camera and the screen's material hold the same texture, so what the camera draws appears
    // on the quad within the same Look.
    lens->Add<Camera>([&](Camera& camera) { camera.target = target; });
    const auto screen = Material::Make(Shading::Unlit, {1, 1, 1, 1});
    screen->SetTexture("_MainTex", target);
    stage.Add("Screen", {0, 0, 0}, QuadMesh({2, 2}), screen);
    const Picture picture = stage.Look();
    EXPECT_THAT(stage.At(picture, {0, 0.3f, 0}), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(stage.At(picture, {0, -0.3f, 0}), ElementsAre(0, 0, 255, 255));
    EXPECT_FALSE(ViewerCamera(stage)) << "a camera with a target is no viewer's eye";
}

TEST(Renderer, EveryNamedMaterialPropertyChangesThePicture) {
    auto checker = std::make_shared<Texture>(2, 2,
                                             std::vector<uint8_t>{255, 255, 255, 255, 40, 40, 40, 255,  //
                                                                  40, 40, 40, 255, 255, 255, 255, 255});
    // To cover another property, add its name and a function that sets it. The name serves only as
    // the message of a failed check; the function does the work. The checker is captured by
    // reference and outlives the loop.
    const std::vector<std::pair<std::string, std::function<void(Material&)>>> changes{
        {"_Color",
         [](Material& m) {
             m.SetColor("_Color", {0.2f, 0.6f, 0.2f, 1});
         }},
        {"_MainTex", [&](Material& m) { m.SetTexture("_MainTex", checker); }},
        {"_MainTex offset",
         [&](Material& m) {
             m.SetTexture("_MainTex", checker);
             m.SetTextureOffset("_MainTex", {0.5f, 0});
         }},
        {"_EmissionColor",
         [](Material& m) {
             m.SetColor("_EmissionColor", {0.5f, 0.2f, 0, 1});
         }},
        {"_Emission",
         [](Material& m) {
             m.SetColor("_Emission", {0.5f, 0.2f, 0, 1});
         }},
        {"_EmissionIntensity",
         [](Material& m) {
             m.SetColor("_EmissionColor", {0.2f, 0.1f, 0, 1});
             m.SetFloat("_EmissionIntensity", 3);
         }},
        {"_Brightness", [](Material& m) { m.SetFloat("_Brightness", 0.5f); }},
        {"_Metallic", [](Material& m) { m.SetFloat("_Metallic", 1); }},
        {"_Smoothness", [](Material& m) { m.SetFloat("_Smoothness", 0.9f); }},
        {"_Fade", [](Material& m) { m.SetFloat("_Fade", 0.5f); }},
        {"_Transtion1", [](Material& m) { m.SetFloat("_Transtion1", 0.5f); }},
        {"_Opacity", [](Material& m) { m.SetFloat("_Opacity", 0.5f); }},
        {"_DetailAlbedoMap", [&](Material& m) { m.SetTexture("_DetailAlbedoMap", checker); }},
        {"_Albedo", [&](Material& m) { m.SetTexture("_Albedo", checker); }},
        {"_LightGlow", [](Material& m) { m.SetFloat("_LightGlow", 20); }},
    };
    for (const auto& [name, change] : changes) {
        // A fresh stage and material for each entry, so that one change cannot hide or cause the
        // effect of the next. The floor has its own grey and stays as it is.
        Stage stage;
        stage.Add("Floor", {0, -0.6f, 0}, BoxMesh({6, 0.2f, 6}), Grey());
        const auto material = Grey();
        stage.Add("Box", {0, 0, 0}, BoxMesh(), material);
        stage.Sun({0.4f, -1, 0.6f});
        const Picture before = stage.Look();
        change(*material);
        // Compares all the bytes, so one changed byte is enough. It shows that the property has an
        // effect, not that the effect is the right one.
        EXPECT_NE(stage.Look().rgba, before.rgba) << name;
    }
}

TEST(Renderer, ALampGlowsInItsLightsColourAndAGlowOfZeroPutsItOutAndTheAlbedoIsTheMainTexture) {
    Stage stage;
    stage.Add("Floor", {0, -0.6f, 0}, BoxMesh({6, 0.2f, 6}), Grey());
    const auto lamp = Grey();
    stage.Add("Box", {0, 0, 0}, BoxMesh(), lamp);
    stage.Sun({0.4f, -1, 0.6f});
    const Picture dark = stage.Look();
    lamp->SetColor("_EmissionColor", {1, 0, 0, 1});
    lamp->SetFloat("_LightGlow", 20);
    const Picture lit = stage.Look();
    EXPECT_NE(lit.rgba, dark.rgba);
    // The red emission colour is still set here, so the match with the first picture shows that
    // zero glow alone puts the lamp out.
    lamp->SetFloat("_LightGlow", 0);
    EXPECT_EQ(stage.Look().rgba, dark.rgba) << "a glow of 0 gives off no light, whatever the light's colour";

    auto screen = std::make_shared<Texture>(1, 1, std::vector<uint8_t>{0, 0, 255, 255});
    lamp->SetTexture("_Albedo", screen);
    // Both names lead to one slot: a texture set as _Albedo is read back as _MainTex.
    EXPECT_EQ(lamp->GetTexture("_MainTex"), screen);
    EXPECT_EQ(lamp->GetTexture("_Albedo"), screen);
}

TEST(Renderer, TakesMeshesAndTexturesAgainWhenTheyChange) {
    Stage stage;
    auto picture = std::make_shared<Texture>(1, 1, std::vector<uint8_t>{255, 0, 0, 255});
    const auto material = Material::Make(Shading::Unlit, {1, 1, 1, 1});
    material->SetTexture("_MainTex", picture);
    auto mesh = QuadMesh();
    stage.Add("Quad", {0, 0, 0}, mesh, material);
    // The quad reaches x = 0.5, so the second point shows the sky until the mesh is stretched to
    // twice its width, when it reaches 1.
    const Vec3 middle{0, 0, 0}, aside{0.8f, 0, 0};
    EXPECT_THAT(stage.At(stage.Look(), middle), ElementsAre(255, 0, 0, 255));
    const auto sky = stage.At(stage.Look(), aside);

    // Writes the pixels in place without telling the renderer. The next check expects the old red
    // on purpose: the new data is taken up after Changed(), not by watching the bytes.
    picture->Pixels() = {0, 255, 0, 255};
    EXPECT_THAT(stage.At(stage.Look(), middle), ElementsAre(255, 0, 0, 255)) << "not told of the change";
    picture->Changed();
    EXPECT_THAT(stage.At(stage.Look(), middle), ElementsAre(0, 255, 0, 255));

    for (Vec3& position : mesh->positions) position.x *= 2;
    mesh->Changed();
    EXPECT_THAT(stage.At(stage.Look(), aside), ElementsAre(0, 255, 0, 255));
    EXPECT_NE(stage.At(stage.Look(), aside), sky);
}

TEST(Renderer, LeavesOutAMeshWhoseIndicesPointPastItsVerticesAndSaysSoOnce) {
    Stage stage;
    auto broken = QuadMesh();
    broken->name = "broken quad";
    // One index past the end is enough for the whole mesh to be left out. The sound quad beside it
    // must still be drawn.
    broken->indices.back() = 400;
    stage.Add("Broken", {-0.6f, 0, 0}, broken, Material::Make(Shading::Unlit, {1, 0, 0, 1}));
    stage.Add("Sound", {0.6f, 0, 0}, QuadMesh(), Material::Make(Shading::Unlit, {0, 0, 1, 1}));
    // Draws twice, so that a message repeated with each picture would be counted as two.
    stage.Look();
    const Picture picture = stage.Look();
    EXPECT_THAT(stage.At(picture, {0.6f, 0, 0}), ElementsAre(0, 0, 255, 255));
    EXPECT_NE(stage.At(picture, {-0.6f, 0, 0})[0], 255);
    EXPECT_EQ(std::ranges::count_if(
                  stage.log,
                  [](const std::string& line) {
                      return line.find("'broken quad' is not drawn: an index lies past its vertices") !=
                             std::string::npos;
                  }),
              1);
}

TEST(Renderer, WarnsOnceOfAPropertyThatHasNoEffect) {
    Stage stage;
    const auto material = Grey();
    material->SetFloat("_Glossiness", 0.5f);
    stage.Add("Box", {0, 0, 0}, BoxMesh(), material);
    stage.Look();
    // The second picture is what tells a warning given once from one given at each drawing.
    stage.Look();
    EXPECT_EQ(std::ranges::count_if(
                  stage.log,
                  [](const std::string& line) { return line.find("'_Glossiness'") != std::string::npos; }),
              1);
}

TEST(Renderer, ADistanceFieldTextIsSharpAndShowsOnlyInsideItsEdge) {
    // A field that rises from the left edge to the right: the glyph is the right half.
    std::vector<uint8_t> field;
    for (int y = 0; y < 8; ++y) {
        // Alpha holds the distance and climbs 0, 36, 72, 109, 145, 182, 218, 255. It passes the
        // halfway value between columns 3 and 4, which is the middle of the quad, so the glyph's
        // edge is at x = 0.
        for (int x = 0; x < 8; ++x)
            field.insert(field.end(), {255, 255, 255, static_cast<uint8_t>(x * 255 / 7)});
    }
    auto atlas = std::make_shared<Texture>(8, 8, field);
    atlas->srgb = false;
    atlas->repeat = false;
    const auto text = Material::Make(Shading::Text, {1, 1, 0, 1});
    text->SetTexture("_MainTex", atlas);
    Stage stage;
    stage.Add("Back", {0, 0, 1}, BoxMesh({4, 4, 0.1f}), Material::Make(Shading::Unlit, {0, 0, 0, 1}));
    stage.Add("Label", {0, 0, 0}, QuadMesh(), text);
    const Picture picture = stage.Look();
    // The full colour here and the pure black on the other side show that the field's slope is
    // turned into an edge and not drawn as a gradient.
    EXPECT_THAT(stage.At(picture, {0.3f, 0, 0}), ElementsAre(255, 255, 0, 255));
    EXPECT_THAT(stage.At(picture, {-0.3f, 0, 0}), ElementsAre(0, 0, 0, 255));
}

TEST(Renderer, DrawsParticlesAsQuadsThatFaceEachEye) {
    Stage stage;
    stage.Open(R"(
- id: Sparks
  rotate: [-90, 0, 0]
  ParticleSystem: {burst: 30, rate: 0, speed: 0, lifetime: 10, startSize: 0.6, endSize: 0.6,
                   startColor: "#ff0000", endColor: "#ff0000"}
)");
    // Gives the burst time to appear. With a lifetime of 10 and no speed, all 30 particles are
    // still alive and at the origin when the pictures are taken.
    stage.Run(100ms);
    // From the front, from the side and from above. A quad fixed to face along z would be edge-on
    // from (3, 0, 0). The small z in the last one keeps the view from being exactly vertical.
    for (const Vec3 from : {Vec3{0, 0, -3}, Vec3{3, 0, 0}, Vec3{0, 3, 0.01f}}) {
        stage.eye = Eye::At({from, LookRotation(-from)}, kSize.Aspect());
        const auto seen = stage.At(stage.Look(), {0, 0, 0});
        EXPECT_GT(seen[0], 200) << from.x << from.y << from.z;
        EXPECT_LT(seen[1], 60);
        EXPECT_EQ(stage.pictures.Stats().drawCalls, 2) << "all in one, and the sky";
        // Two triangles for each of the 30 particles, and one for the sky.
        EXPECT_EQ(stage.pictures.Stats().triangles, 30 * 2 + 1);
    }
}

TEST(Renderer, ASurfaceDrawnAfterParticlesStaysInItsPlace) {
    Stage stage;
    stage.Open(R"(
- id: Smoke
  at: [0, 0, 1.5]
  rotate: [-90, 0, 0]
  ParticleSystem: {burst: 10, rate: 0, speed: 0, lifetime: 10, startSize: 0.3, endSize: 0.3,
                   startColor: "#00ff0080", endColor: "#00ff0080"}
)");
    // Nearer than the smoke, so drawn after it.
    stage.Add("Pane", {-1, 0, 0}, QuadMesh(), Material::Make(Shading::Transparent, {0, 0, 1, 0.8f}));
    stage.Run(100ms);
    const Picture withSmoke = stage.Look();
    // Qualified because the stage's own At, which reads a pixel, hides the one that finds an
    // object by name. No time is run between the pictures, so the smoke is all that differs.
    stage.TestWorld::At("Smoke")->Hide();
    const Picture alone = stage.Look();
    // Inside the pane, at its corners, and just outside it.
    for (const Vec3 point : {Vec3{-1, 0, 0}, Vec3{-1.4f, 0.4f, 0}, Vec3{-0.6f, -0.4f, 0},
                             Vec3{-0.3f, 0.6f, 0}, Vec3{-1.7f, -0.2f, 0}}) {
        // The pane covers x from -1.5 to -0.5 and y from -0.5 to 0.5, and none of the points lies
        // over the smoke. A difference at any of them therefore means that drawing the particles
        // first has shifted or changed the pane.
        EXPECT_EQ(stage.At(withSmoke, point), stage.At(alone, point)) << point.x << ", " << point.y;
    }
}

}  // namespace
}  // namespace tavik
