/*
 * Tests three components that change a value frame by frame and raise an event at the end: a blend
 * shape weight, a position and a scale. A Recording is attached to the event before any time runs,
 * and its size and the clock are then compared with times worked out from distance and speed. The
 * Basket and Beams fixtures build a world with the component in it; members are initialised in the
 * order of declaration, so one that refers to others must stay below them.
 */
#include "Framework/Runtime/Feedback/BlendShapes.h"
#include "Framework/Runtime/Feedback/Lerp.h"
#include "Tests/Framework/Feedback/Panel.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

TEST(BlendShapes, BuildsAPartUpInOneSecondAndThenSaysSo) {
    TestWorld world;
    const auto part = world.CreateObject("Panel");
    const auto renderer = AddRenderer(*part, Material::Make(Shading::Lit, {}));
    const auto shapes = part->Add<BlendShapes>();
    Recording done{shapes->blendAnim};

    shapes->CallCoroutine(renderer, 0);
    // Building up runs the weight downwards, from 100 to 0: full weight is the stretched shape and
    // 0 the finished part. The starting weight is written within the call, before a frame passes.
    EXPECT_EQ(renderer->GetBlendShapeWeight(0), 100);
    EXPECT_FLOAT_EQ(renderer->WorldBounds().Size().y, 2) << "at full weight the panel is twice as tall";
    world.Run(500ms);
    EXPECT_NEAR(renderer->GetBlendShapeWeight(0), 50, 0.01f);
    EXPECT_THAT(done, IsEmpty());
    world.RunUntil([&] { return !done.empty(); }, 2s);
    EXPECT_NEAR(world.Now().count(), 1.02, 0.021);
    EXPECT_EQ(renderer->GetBlendShapeWeight(0), 0);

    shapes->CallReverseCoroutine(renderer, 0);
    EXPECT_EQ(renderer->GetBlendShapeWeight(0), 0);
    world.Run(1.1s);
    EXPECT_EQ(renderer->GetBlendShapeWeight(0), 100);
    EXPECT_EQ(done.size(), 2u);

    shapes->blendAnimRPC();
    EXPECT_EQ(done.size(), 3u) << "another member's animation is heard";
    EXPECT_EQ(renderer->GetBlendShapeWeight(0), 100) << "and animates nothing here";
}

TEST(BlendShapes, StopsWithoutNotifyingWhenItsObjectIsHidden) {
    TestWorld world;
    const auto part = world.CreateObject("Panel");
    const auto renderer = AddRenderer(*part, Material::Make(Shading::Lit, {}));
    const auto shapes = part->Add<BlendShapes>();
    Recording done{shapes->blendAnim};
    shapes->CallCoroutine(renderer, 0);
    world.Run(300ms);
    part->Hide();
    world.Run(1s);
    part->Show();
    world.Run(1s);
    EXPECT_THAT(done, IsEmpty());
    // After 0.3 s of a 1 s run the weight is 100 - 30 = 70. Showing the object again does not
    // resume the run, so it stays there.
    EXPECT_NEAR(renderer->GetBlendShapeWeight(0), 70, 1);
}

struct Basket {
    TestWorld world;
    Ref<Object> basket = world.CreateObject("Basket");
    Ref<Object> target = world.CreateObject("Target");
    Ref<LerpPos> lerp = world.CreateObject("Lerp")->Add<LerpPos>([&](LerpPos& l) {
        l.target = target;
        l.BB_Basket = basket;
        // Ttime acts as a speed in units a second, not as a duration.
        l.Ttime = 2;
    });
};

TEST(LerpPos, MovesAtItsSpeedAndNotifiesEveryFrameOnceThereUntilCleared) {
    Basket basket;
    basket.target->SetPosition({3, 4, 0});
    Recording arrived{basket.lerp->PosLerp};
    basket.world.Run(1s);
    EXPECT_THAT(basket.basket->Position(), IsAt(0, 0, 0)) << "off until switched on";
    basket.lerp->ActiveLerp(true);
    basket.world.Run(1s);
    // The target is 5 away, so 2 units of travel cover 2/5 of (3, 4, 0).
    EXPECT_THAT(basket.basket->Position(), IsAt(1.2f, 1.6f, 0));
    EXPECT_THAT(arrived, IsEmpty());
    basket.world.RunUntil([&] { return !arrived.empty(); }, 2s);
    // The way takes 5 / 2 = 2.5 s, after 1 s spent switched off.
    EXPECT_NEAR(basket.world.Now().count(), 3.5, 0.03);
    basket.world.Run(100ms);
    // One notification on arrival and five more in 100 ms of 20 ms frames.
    EXPECT_EQ(arrived.size(), 6u);
    EXPECT_THAT(basket.world.log, Contains("Lerped"));
    basket.lerp->checklerp = false;
    basket.world.Run(100ms);
    EXPECT_EQ(arrived.size(), 6u);
}

TEST(LerpPos, NeverArrivesAtNoSpeedAndArrivesAtOnceWhenAlreadyThere) {
    Basket still;
    still.target->SetPosition({1, 0, 0});
    still.lerp->Ttime = 0;
    still.lerp->checklerp = true;
    Recording never{still.lerp->PosLerp};
    still.world.Run(5s);
    EXPECT_THAT(never, IsEmpty());

    // Basket and target are both left where they were created, so there is no distance to cover.
    Basket there;
    there.lerp->checklerp = true;
    Recording once{there.lerp->PosLerp};
    there.world.Run(TestWorld::kFrame);
    EXPECT_EQ(once.size(), 1u);
}

struct Beams {
    TestWorld world;
    Ref<Object> small = world.CreateObject("Small");
    Ref<Object> large = world.CreateObject("Large");
    Ref<LerpScale> lerp = world.CreateObject("Grower")->Add<LerpScale>();
    Recording<bool> complete{lerp->LerpComplete};
};

TEST(LerpScale, CompletesOnlyWhenEveryObjectHasArrived) {
    Beams beams;
    beams.small->SetLocalScale(Vec3{0});
    beams.large->SetLocalScale(Vec3{0.6f});
    std::vector<Ref<Object>> both{beams.small, beams.large};
    beams.lerp->Run(Vec3{1}, both, true, LerpScale::Mode::MoveTowards, 0.8f);
    EXPECT_EQ(both.size(), 2u) << "the caller's list is left alone";
    // The step is along the vector: the larger beam has 0.4 * sqrt(3) to go, the smaller sqrt(3).
    beams.world.Run(900ms);
    EXPECT_THAT(beams.large->LocalScale(), IsAt(1, 1, 1));
    EXPECT_THAT(beams.complete, IsEmpty());
    EXPECT_TRUE(beams.lerp->IsActive);
    beams.world.RunUntil([&] { return !beams.complete.empty(); }, 3s);
    // The smaller beam needs sqrt(3) / 0.8 = 2.165 s, which ends on a later 20 ms frame; the
    // larger took 0.693 / 0.8 = 0.87 s and was done within the first 0.9 s.
    EXPECT_NEAR(beams.world.Now().count(), 2.18, 0.03);
    EXPECT_FALSE(beams.lerp->IsActive);
    EXPECT_FALSE(beams.lerp->IsEnabled());

    // Run again with the list that it holds: that list is scaled, not emptied.
    beams.lerp->Run(Vec3{2}, beams.lerp->currentgameobj, true, LerpScale::Mode::Lerp, 5);
    beams.world.RunUntil([&] { return beams.complete.size() == 2; }, 10s);
    EXPECT_THAT(beams.small->LocalScale(), IsAt(2, 2, 2));
    EXPECT_TRUE(both.size() == 2 && both[0] == beams.small);
}

TEST(LerpScale, CompletesInItsFirstFrameWhenThereAndNeverWithNothingToScale) {
    Beams there;
    there.lerp->Run(Vec3{1}, there.small, true, LerpScale::Mode::MoveTowards, 0.8f);
    there.world.Run(TestWorld::kFrame);
    EXPECT_EQ(there.complete.size(), 1u);

    Beams none;
    none.lerp->Run(Vec3{1}, std::vector<Ref<Object>>{}, true, LerpScale::Mode::MoveTowards, 0.8f);
    none.world.Run(5s);
    EXPECT_THAT(none.complete, IsEmpty());

    Beams stopped;
    stopped.small->SetLocalScale(Vec3{0});
    stopped.lerp->Run(Vec3{1}, stopped.small, true, LerpScale::Mode::MoveTowards, 1);
    stopped.world.Run(500ms);
    stopped.lerp->StopLerp();
    stopped.world.Run(1s);
    // Half a unit along the diagonal is 0.5 / sqrt(3) = 0.289 on each axis. Stopping keeps the
    // scale reached and raises no event, and unlike completion it leaves the component enabled.
    EXPECT_THAT(stopped.small->LocalScale(), IsAt(0.289f, 0.289f, 0.289f));
    EXPECT_TRUE(stopped.lerp->IsEnabled());
    EXPECT_THAT(stopped.complete, IsEmpty());
}

}  // namespace
}  // namespace tavik
