/*
 * Checks how tweens, sequences, clips and animator parameters move objects. Each test builds a
 * small scene from YAML text, starts a motion, steps simulated time with Run and compares the pose
 * at moments whose value can be worked out by hand. Where a call stands between two runs therefore
 * decides the expected numbers.
 */
#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

constexpr auto kCrane = "- {id: Crane, active: false, children: [{id: Hook}]}";

// Takes the Ref by value, so that the coroutine's frame holds its own copy across the co_await.
Routine LowerAndHide(Ref<Object> hook) {
    co_await MoveTo(hook, Axis::Y, -4, 1s);
    hook->Hide();
}

TEST(Tween, EasesOutPerAxisOnAHiddenParentAndItsChildAtOnce) {
    TestWorld world{kCrane};
    const auto hook = world.At("Hook");
    LowerAndHide(hook);
    MoveTo(hook, Axis::X, 8, 1s);
    MoveTo(world.At("Crane"), {100, 100, 0}, 1s);
    world.Run(500ms);
    // Half the time covers 1 - (1 - 0.5)^2 = 0.75 of the way: 6 of 8, and -3 of -4. The parent's
    // own move towards 100 must not show here.
    EXPECT_THAT(hook->Position(), IsAt(6, -3, 0));
    EXPECT_TRUE(hook->IsActiveSelf());
    world.Run(500ms);
    EXPECT_THAT(hook->Position(), IsAt(8, -4, 0));
    EXPECT_FALSE(hook->IsActiveSelf());
    EXPECT_FALSE(IsTweening(hook));
}

TEST(Tween, EndsWithItsTargetOrWhenTold) {
    TestWorld world{kCrane};
    const auto crane = world.At("Crane");
    int completed = 0;
    // Each callback adds its own power of ten, so the sum tells which of them ran.
    ScaleTo(world.At("Hook"), Vec3{0}, 1s).OnComplete(crane, [&] { completed += 1; });
    const Tween killed =
        MoveTo(crane, {1, 0, 0}, 1s).Easing(Ease::Linear).OnComplete(crane, [&] { completed += 10; });
    ScaleTo(crane, Vec3{3}, 9s).OnComplete(crane, [&] { completed += 100; });
    world.Run(500ms);
    world.At("Hook")->Destroy();
    // Must come before CompleteTweens, which would otherwise finish this tween too; killed
    // halfway, it leaves the crane at x = 0.5.
    killed.Kill();
    CompleteTweens(crane);
    world.Run(1s);
    EXPECT_EQ(completed, 100);
    EXPECT_THAT(crane->Position(), IsAt(0.5f, 0, 0));
    EXPECT_THAT(crane->LocalScale(), IsAt(3, 3, 3));
}

TEST(Sequence, PlaysItsTweensInOrderAndBackAgain) {
    TestWorld world{kCrane};
    const auto crane = world.At("Crane");
    Sequence{crane}
        .Append(MoveTo(crane, Axis::X, 2, 1s))
        .Join(MoveTo(crane, Axis::Z, 1, 500ms))
        .AppendPause(1s)
        .Append(MoveTo(crane, Axis::Y, 4, 1s))
        .Loops(Tween::kForever, LoopKind::Yoyo);
    // A pass lasts 1 + 1 + 1 = 3 s, as Z runs beside X. Second 4 undoes Y, second 5 is the pause,
    // second 6 undoes X and Z, and second 7 plays them forwards again.
    for (const Vec3 expected :
         {Vec3{2, 0, 1}, {2, 0, 1}, {2, 4, 1}, {2, 0, 1}, {2, 0, 1}, {0, 0, 0}, {2, 0, 1}}) {
        world.Run(1s);
        EXPECT_THAT(crane->Position(), IsNear(expected, 1e-3f)) << Now().count();
    }
}

TEST(AnimationPlayer, StopsWritingWhenItsClipHasEndedUnlessItLoops) {
    TestWorld world{R"(
        - id: Gate
          children: [{name: Bar}]
          AnimationPlayer: {clips: {Open: {tracks: {Bar: {at: {0: 0, 2: [0, 4, 0]}, ease: Linear}}}}})"};
    const auto player = world.Find<AnimationPlayer>();
    const auto bar = world.FindNamed("Bar");
    Recording finished{player->Finished};
    player->Play("Open");
    world.Run(player->Length("Open"));
    EXPECT_THAT(bar->Position(), IsAt(0, 4, 0));
    bar->SetPosition({9, 9, 9});
    world.Run(1s);
    EXPECT_THAT(bar->Position(), IsAt(9, 9, 9));

    player->SetLooping("Open", true);
    player->PlayDefault();
    world.Run(2500ms);
    // 2.5 s into a looping clip of 2 s is 0.5 s into its second pass: 4 * 0.5 / 2 = 1.
    EXPECT_THAT(bar->Position(), IsAt(0, 1, 0));
    EXPECT_THAT(finished, ElementsAre("Open"));
}

TEST(Animator, AddsItsParametersWithinTheRangeOfTheirClips) {
    TestWorld world{R"(
        - id: Finger
          Animator:
            parameters:
              Flex: {tracks: {self: {at: {0: [1, 0, 0], 1: [5, 0, 0]}, ease: Linear}}}
              Pinch: {tracks: {self: {at: {0: [1, 0, 0], 2: [3, 0, 0]}, ease: Linear}}})"};
    const auto animator = world.Find<Animator>();
    animator->SetFloat("Flex", 0.25f);
    animator->SetBool("Pinch", true);
    world.Run(1s);
    EXPECT_THAT(world.At("Finger")->Position(), IsAt(3, 0, 0));
    animator->SetFloat("Flex", 1);
    world.Run(20ms);
    // Both parameters together would pass 5, the far end of Flex, and are held there.
    EXPECT_THAT(world.At("Finger")->Position(), IsAt(5, 0, 0));
}

}  // namespace
}  // namespace tavik
