/*
 * Checks the guides that lead a user: a progress circle with its percentage, a spinning and
 * bobbing arrow, and the colouring of the arrow's material. Each test builds a fresh world, sets
 * the component's fields in the callback given to Add, and then steps simulated time. Changes that
 * are gradual are checked after a run of known length, while those that must be immediate are
 * checked with no run in between.
 */
#include "Framework/Runtime/Feedback/Arrow.h"
#include "Framework/Runtime/Feedback/ProgressCircle.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

struct Circle {
    TestWorld world;
    Ref<Object> canvas = world.CreateObject("Canvas");
    Ref<Image> image =
        world.CreateObject("Fill", canvas)->Add<Image>([](Image& i) { i.fill = Image::Fill::Radial; });
    Ref<Text> text = world.CreateObject("Percent", canvas)->Add<Text>();
    // Declared after the image and the text because members are built in order and the callback
    // hands both to the circle.
    Ref<ProgressCircle> circle = canvas->Add<ProgressCircle>([&](ProgressCircle& c) {
        c._progressImage = image;
        c._completionText = text;
    });
};

TEST(ProgressCircle, FillsAndEmptiesAtItsSpeedTowardsTheTarget) {
    Circle c;
    EXPECT_EQ(c.image->fillAmount, 0);
    EXPECT_EQ(c.text->text, "0%");
    c.circle->SetProgress(0.5f, false);
    c.world.Run(300ms);
    // The fill moves by 1 a second, so 300 ms give 0.3 of the way to 0.5.
    EXPECT_NEAR(c.image->fillAmount, 0.3f, 1e-4f);
    c.world.Run(200ms);
    // Compared exactly: the last step must land on the target and not pass it, and the further
    // second must not move it.
    EXPECT_EQ(c.image->fillAmount, 0.5f);
    EXPECT_EQ(c.text->text, "50%");
    c.world.Run(1s);
    EXPECT_EQ(c.image->fillAmount, 0.5f);

    c.circle->SetProgress(0.2f, false);
    c.world.Run(200ms);
    EXPECT_NEAR(c.image->fillAmount, 0.3f, 1e-4f);
    EXPECT_EQ(c.text->text, "30%");
    c.world.Run(200ms);
    EXPECT_EQ(c.image->fillAmount, 0.2f);

    // With true the value applies at once, without a frame. Targets are clamped to 0..1, so 1.7
    // shows as 100% and -3 as 0%.
    c.circle->SetProgress(1.7f, true);
    EXPECT_EQ(c.image->fillAmount, 1);
    EXPECT_EQ(c.text->text, "100%");
    c.circle->SetProgress(-3, true);
    EXPECT_EQ(c.text->text, "0%");
}

TEST(ProgressCircle, RoundsItsPercentageHalfToEven) {
    Circle c;
    // 0.125 is exactly 12.5%, which goes to the even 12 where rounding half up would give 13; 13.5
    // goes to 14.
    for (const auto& [progress, shown] : {std::pair{0.125f, "12%"}, {0.135f, "14%"}, {0.994f, "99%"}}) {
        c.circle->SetProgress(progress, true);
        EXPECT_EQ(c.text->text, shown) << progress;
    }
    c.circle->Reset();
    EXPECT_EQ(c.text->text, "0%");
    EXPECT_EQ(c.circle->TargetProgress(), 0);
}

TEST(ArrowScript, SpinsAQuarterTurnASecondAboutItsOwnRightAxisAndBobs) {
    TestWorld world;
    const auto arrow = world.CreateObject("Arrow");
    // Tilted by 90 degrees so that the arrow's own right axis no longer lies along the world's; a
    // spin about the world axis would fail the checks below.
    arrow->SetRotation(Euler(0, 0, 90));
    arrow->Add<ArrowScript>([](ArrowScript& a) {
        a.offset = 0.01f;
        a.speed = 3;
    });
    std::vector<float> heights;
    // The condition never holds, so this runs the full second and uses each call to note the
    // height.
    world.RunUntil(
        [&] {
            heights.push_back(arrow->Position().y);
            return false;
        },
        1s);
    // Multiplying on the right turns about the arrow's own axis, which is also why that axis stays
    // where it was.
    EXPECT_NEAR(Angle(arrow->Rotation(), Euler(0, 0, 90) * AngleAxis(90, kRight)), 0, 0.1f);
    EXPECT_THAT(arrow->Right(), IsNear(Euler(0, 0, 90) * kRight, 1e-3f));
    const auto [low, high] = std::ranges::minmax(heights);
    EXPECT_GT(high - low, 0.05f);
    EXPECT_LT(high - low, 1.0f);
}

TEST(ArrowColorChanger, ColoursTheSharedArrowMaterialWhileShownAndPutsItBack) {
    TestWorld world;
    const auto material = Material::Make(Shading::Lit, {1, 1, 1, 1});
    material->SetColor("_Emission", {0, 0, 0, 1});
    const auto arrow = world.CreateObject("Arrow");
    arrow->Add<ArrowColorChanger>([&](ArrowColorChanger& a) {
        a.arrowMat = material;
        a.customColor = {1, 0.8f, 0, 1};
        a.customEmission = {0.5f, 0.4f, 0, 1};
    });
    // The first frame is when the material's colours are captured and replaced.
    world.Run(TestWorld::kFrame);
    EXPECT_EQ(material->GetColor("_Color"), (Color{1, 0.8f, 0, 1}));
    EXPECT_EQ(material->GetColor("_Emission"), (Color{0.5f, 0.4f, 0, 1}));
    // Hiding restores the colours immediately; no frame runs before the checks. The material is
    // shared, so a colour left behind would show on its other users.
    arrow->Hide();
    EXPECT_EQ(material->GetColor("_Color"), (Color{1, 1, 1, 1}));
    EXPECT_EQ(material->GetColor("_Emission"), (Color{0, 0, 0, 1}));
    EXPECT_THAT(world.log, Contains("inside arrow changer ondestroy"));

    // Hidden before its first frame, it has captured nothing and leaves the material alone.
    const auto early = world.CreateObject("Early");
    early->Add<ArrowColorChanger>([&](ArrowColorChanger& a) { a.arrowMat = material; });
    early->Hide();
    EXPECT_EQ(material->GetColor("_Color"), (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace tavik
