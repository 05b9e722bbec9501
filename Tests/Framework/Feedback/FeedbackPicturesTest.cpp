/*
 * Renders a small lit scene before and after a feedback effect and compares the pixels, so what is
 * tested is what an eye would see and not the component's fields. Each test builds its own bench,
 * takes a reference picture, starts an effect, lets simulated time run and takes further pictures.
 * A world point is projected into a picture to find the pixel to compare. The reference has to be
 * taken before the effect starts, since the later checks measure against it, in two tests byte for
 * byte once the effect is undone.
 */
#include "Engine/Devices/PictureTaker.h"
#include "Engine/Visuals/Light.h"
#include "Framework/Runtime/Feedback/BlendShapes.h"
#include "Framework/Runtime/Feedback/FadeController.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Tests/Framework/Feedback/Panel.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

constexpr Size kSize{160, 90};

/// Two steel panels side by side, lit from behind the eye, which looks at them from 3 m.
struct Workbench : TestWorld {
    PictureTaker pictures{kSize};
    Eye eye = Eye::At({{0, 0, -3}, kNoRotation}, kSize.Aspect());
    Asset<Material> steel = Material::Make(Shading::Lit, {0.5f, 0.5f, 0.52f, 1});
    Ref<Object> left = Panel("Left", -0.8f);
    Ref<Object> right = Panel("Right", 0.8f);

    Workbench() {
        CreateObject("Sun")->Add<Light>()->GetObject().SetRotation(LookRotation({0.3f, -0.5f, 1}));
    }

    Ref<Object> Panel(const std::string& name, float x) {
        const auto panel = CreateObject(name);
        panel->SetPosition({x, 0, 0});
        AddRenderer(*panel, steel);
        return panel;
    }

    /// With TAVIK_TEST_PICTURES set to a folder, each picture is also written there, to be looked at.
    Picture Look() {
        Picture picture = pictures.Take(*this, eye);
        if (const char* folder = std::getenv("TAVIK_TEST_PICTURES")) {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            // The counter is raised before use, so a test's pictures are numbered from 1 and do
            // not overwrite one another.
            picture.WritePng(Format("{}/{}-{}.png", folder, test->name(), ++looks_));
        }
        return picture;
    }
    // Projects the point with the same eye that took the picture and reads the pixel there. The
    // point has to lie in view.
    std::array<uint8_t, 4> At(const Picture& picture, Vec3 point) const {
        const Vec4 clip = eye.ViewProjection() * Vec4{point, 1};
        const Vec2 ndc = Vec2{clip} / clip.w;
        // Maps -1..1 to pixels, with y turned over because row 0 is the top: a point at the centre
        // of view, ndc (0, 0), reads pixel (80, 45) of the 160 by 90.
        return picture.At(static_cast<int>((ndc.x * 0.5f + 0.5f) * kSize.width),
                          static_cast<int>((0.5f - ndc.y * 0.5f) * kSize.height));
    }

private:
    int looks_ = 0;
};

TEST(FeedbackPictures, APulseLightsItsObjectAndNotANeighbourOfTheSameMaterial) {
    Workbench bench;
    const Picture before = bench.Look();
    const auto highlighter = bench.left->Add<ObjectHighlighter>();
    highlighter->StartPulse();
    // One second is the first half of a pulse, so this picture catches the glow at its peak.
    bench.Run(1s);
    const Picture pulsed = bench.Look();

    const auto restLeft = bench.At(before, {-0.8f, 0, 0});
    const auto glowLeft = bench.At(pulsed, {-0.8f, 0, 0});
    EXPECT_GT(glowLeft[1], restLeft[1] + 80) << "green rises";
    EXPECT_GT(glowLeft[2], restLeft[2] + 80) << "blue rises";
    EXPECT_LE(glowLeft[0], restLeft[0] + 2) << "red does not";
    EXPECT_EQ(bench.At(pulsed, {0.8f, 0, 0}), bench.At(before, {0.8f, 0, 0}));

    highlighter->StopPulse();
    EXPECT_EQ(bench.Look().rgba, before.rgba);
}

TEST(FeedbackPictures, AFullFadeIsBlackAndAFadeBackShowsTheSceneAgain) {
    Workbench bench;
    const Picture before = bench.Look();
    const auto eye = bench.CreateObject("Eye");
    const auto screen = bench.CreateObject("Screen", eye);
    screen->SetLocalPosition({0, 0, 0.02f});
    // Added after the reference picture and with alpha 0, so the quad must leave no trace until a
    // fade begins.
    const auto quad = Show(*screen, QuadMesh({1, 1}), Material::Make(Shading::Overlay, {0, 0, 0, 0}));
    // The same place as the bench's own eye, which puts the quad 2 cm in front of the view.
    eye->SetPosition({0, 0, -3});
    const auto fade = eye->Add<FadeController>([&](FadeController& f) { f.screen = quad; });
    bench.errors.clear();  // The eye has no animated fade, and says so.

    fade->FadeOutScreen();
    bench.Run(500ms);
    const Picture half = bench.Look();
    EXPECT_LT(bench.At(half, {-0.8f, 0, 0})[0], bench.At(before, {-0.8f, 0, 0})[0]);
    EXPECT_GT(bench.At(half, {-0.8f, 0, 0})[0], 0);
    bench.Run(600ms);
    const Picture black = bench.Look();
    // Every fourth byte (index 3, 7, 11 and so on) is alpha and is skipped; red, green and blue
    // must be exactly 0.
    EXPECT_TRUE(
        std::ranges::all_of(black.rgba, [i = 0](uint8_t byte) mutable { return i++ % 4 == 3 || byte == 0; }));

    fade->StaticBlackScreen();
    EXPECT_EQ(bench.Look().rgba, black.rgba) << "255 is as black as 1";
    fade->FadeInScreen();
    bench.Run(1.1s);
    EXPECT_EQ(bench.Look().rgba, before.rgba);
}

TEST(FeedbackPictures, ABlendShapeChangesTheOutline) {
    Workbench bench;
    const auto shapes = bench.left->Add<BlendShapes>();
    const auto renderer = bench.left->Get<MeshRenderer>();
    const Picture flat = bench.Look();  // At weight 0 the panel is 1 m tall, up to 0.5 m.
    // Takes a fresh picture on each call. A pixel that differs from the flat panel's picture at a
    // height above 0.5 m means that the panel now reaches there.
    const auto covered = [&](float height) {
        return bench.At(bench.Look(), {-0.8f, height, 0}) != bench.At(flat, {-0.8f, height, 0});
    };
    // The shape jumps to full weight at once, as no time runs before the first check, and then
    // sinks back to 0 in about a second.
    shapes->CallCoroutine(renderer, 0);
    EXPECT_TRUE(covered(1.3f)) << "at full weight it reaches up to 1.5 m";
    bench.Run(500ms);
    EXPECT_FALSE(covered(1.3f));
    EXPECT_TRUE(covered(0.8f)) << "at half weight up to 1 m";
    bench.Run(600ms);
    EXPECT_FALSE(covered(0.8f));
}

}  // namespace
}  // namespace tavik
