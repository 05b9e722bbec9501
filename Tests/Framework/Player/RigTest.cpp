/*
 * Checks where a player's rig comes from and how it fades, teleports and moves. A PlayerSpawner
 * makes the rig while its scene opens, or takes over one the platform already holds, and offers it
 * as localPlayer. What it does depends on the platform present at that moment, so tests with a
 * FakePlatform begin with an empty world, create the platform, and open the scene last. The later
 * tests use the rig made without a platform and step time in parts of a second to look at a fade
 * or teleport midway.
 */
#include "Engine/Rooms/RoomClient.h"
#include "Engine/Visuals/Camera.h"
#include "Framework/Runtime/Player/MyPlayerActivator.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Player/PlayerSpawner.h"
#include "Framework/Runtime/Player/Xr.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

constexpr auto kSpawnerAt = R"(
- {id: Spawn, at: [2, 0, 3], rotate: [0, 90, 0], PlayerSpawner: {}}
- {id: Floor, at: [0, -0.05, 0], BoxCollider: {size: [40, 0.1, 40]}})";

float ScreenAlpha(const PlayerRig& rig) {
    // 0 is a clear view and 1 a black one.
    return rig.fadeController->screen->SharedMaterial()->GetColor("_Color").a;
}

TEST(PlayerSpawner, WithoutThePlatformMakesARigThatFollowsTheDeviceOffline) {
    TestWorld world{kSpawnerAt};
    const Ref<Object> rig = PlayerSpawner::Instance()->localPlayer;
    ASSERT_TRUE(rig);
    EXPECT_THAT(rig->Position(), IsAt(2, 0, 3));
    EXPECT_TRUE(RoomClient::Current().IsOffline());
    const auto parts = rig->Get<PlayerRig>();
    EXPECT_EQ(parts->GetInteractor(HandType::None), nullptr);
    EXPECT_EQ(parts->GetInteractor(HandType::LeftHand)->hand, Hand::Left);
    EXPECT_TRUE(parts->GetInteractor(HandType::RightHand)->IsLive());
    EXPECT_TRUE(parts->GetTeleporter()->IsLive()) << "the locomotors are switched on";

    // The head and the hands stand where the device puts them, in the rig's space, turned with it.
    XrInput::Get().head.pose = {{0, 1.6f, 0.1f}, kNoRotation};
    XrInput::Get()[Hand::Right].pose = {{0.3f, 1.2f, 0.4f}, kNoRotation};
    // Poses set in XrInput reach the rig's objects when a frame runs.
    world.Run(TestWorld::kFrame);
    const auto camera = world.Find<Camera>();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->priority, 100);
    // The spawner's 90 degree turn sends the rig's forward to world x and its right to minus z.
    // The head, 0.1 ahead, is at 2 + 0.1 = 2.1; the right hand, 0.3 to the right and 0.4 ahead, is
    // at x = 2.4 and z = 3 - 0.3 = 2.7.
    EXPECT_THAT(camera->GetObject().Position(), IsAt(2.1f, 1.6f, 3));
    EXPECT_THAT(rig->Child("Camera Setup/RightController")->Position(), IsAt(2.4f, 1.2f, 2.7f));
}

TEST(PlayerSpawner, ScenesReachIntoTheRigItProvides) {
    TestWorld world{std::string{kSpawnerAt} +
                    "\n- {id: Keeper, XR_Rig: {teleporter: \"@PlayerRig/Teleporter\"}}"};
    const auto keeper = world.Find<XR_Rig>();
    // Asserted first, since two empty references would also compare equal below.
    ASSERT_TRUE(keeper->teleporter);
    EXPECT_EQ(keeper->teleporter, world.Find<PlayerRig>()->GetTeleporter());
}

TEST(XR_Rig, TheFirstStaysAndALaterCopyDestroysItself) {
    TestWorld world{"- {id: First, XR_Rig: {}}\n- {id: Second, XR_Rig: {}}"};
    EXPECT_EQ(ObjectRef{XR_Rig::instance()}, world.At("First"));
    // The copy is gone once the scene is open, before a frame has been run.
    EXPECT_FALSE(world.FindId("Second"));
}

TEST(PlayerSpawner, AloneWithThePlatformHidesTheBodyAndSwitchesTheActivatorOffAfterItRan) {
    TestWorld world;
    FakePlatform platform{e_UserRole::trainee, false};
    world.Open(kSpawnerAt);
    const auto rig = PlayerSpawner::Instance()->localPlayer;
    ASSERT_TRUE(rig);
    EXPECT_FALSE(rig->Get<PlayerRig>()->GetPseudoBody()->GetObject().IsActiveSelf());
    EXPECT_FALSE(rig->Get<MyPlayerActivator>()->IsEnabled());
    // The activator is off by now but its work stays done, so the order matters: it has to run
    // before it is switched off.
    EXPECT_TRUE(rig->Get<TrackedRig>()->IsLive()) << "its creation hook had switched the rig on";
    EXPECT_THAT(world.errors, Contains(HasSubstr("Multiplayer is not enabled in platorm!!")));
}

TEST(PlayerSpawner, ReusesTheMenusRigWithItsRightRayOffAndMakesNone) {
    TestWorld world;
    FakePlatform platform{e_UserRole::trainee, false};
    world.Open(kSpawnerAt);
    const auto first = PlayerSpawner::Instance()->localPlayer;
    // The platform carries the rig over to the next scene's spawner. The rig must also be kept
    // across scenes before the second Open, or it would go with the scene it was made in.
    platform.rig = first;
    first->KeepAcrossScenes();
    world.Open(kSpawnerAt);
    EXPECT_EQ(PlayerSpawner::Instance()->localPlayer, first);
    EXPECT_FALSE(first->Get<PlayerRig>()->rightStraightPointer()->GetObject().IsActiveSelf());
    // Search::All counts switched-off rigs too, so a hidden second one would show up here.
    EXPECT_EQ(world.FindAll<PlayerRig>(Search::All).size(), 1u);
}

TEST(PlayerSpawner, InARoomThatIsNotConnectedProvidesNoRigAndSaysSo) {
    TestWorld world;
    // With true the platform asks for a room, but no connection has been made; the spawner then
    // leaves localPlayer empty and makes no offline rig instead.
    FakePlatform platform{e_UserRole::trainer, true};
    world.Open(kSpawnerAt);
    EXPECT_FALSE(PlayerSpawner::Instance()->localPlayer);
    EXPECT_TRUE(world.FindAll<PlayerRig>(Search::All).empty());
    EXPECT_THAT(world.errors, Contains(HasSubstr("False")));
}

TEST(PlayerRig, FadesTheScreenToBlackAndBack) {
    TestWorld world{kSpawnerAt};
    const auto rig = world.Find<PlayerRig>();
    EXPECT_EQ(ScreenAlpha(*rig), 0);
    // The argument tells whether the view shall be clear: false fades to black, true fades back.
    rig->SetFade(false);
    world.Run(1s);
    EXPECT_EQ(ScreenAlpha(*rig), 1);
    rig->SetFade(true);
    world.Run(1s);
    EXPECT_EQ(ScreenAlpha(*rig), 0);
}

TEST(PlayerRig, TeleportsBehindABlackScreenAndRefusesASecondTeleportMeanwhile) {
    TestWorld world{std::string{kSpawnerAt} +
                    "\n- {id: There, at: [5, 0, -4]}\n- {id: Elsewhere, at: [-5, 0, 0]}"};
    const auto rig = world.Find<PlayerRig>();
    const Ref<Object> head = rig->GetObject().Child("Camera Setup/Head");
    rig->TeleportPlayer(world.At("There"));
    // Asked for before time has moved on, so the first teleport is still under way. This one is
    // dropped, not queued, which is why the head ends up at x = 5 and not at -5.
    rig->TeleportPlayer(world.At("Elsewhere"));
    EXPECT_THAT(world.log, Contains(HasSubstr("Player is already teleporting, suspending new teleport ask")));
    world.Run(0.9s);
    EXPECT_EQ(ScreenAlpha(*rig), 1) << "black while it waits";
    // That makes 1.1 s in all: the move is over and a new teleport would be accepted, although the
    // screen still needs time to clear.
    world.Run(0.2s);
    EXPECT_FALSE(rig->isTeleporting);
    // It is the head that lands on the target, not the rig's origin, which may stand beside it.
    EXPECT_NEAR(head->Position().x, 5, 1e-3);
    EXPECT_NEAR(head->Position().z, -4, 1e-3);
    world.Run(1s);
    EXPECT_EQ(ScreenAlpha(*rig), 0);

    rig->TeleportPlayer(world.At("Elsewhere"));
    world.Run(1.1s);
    EXPECT_NEAR(head->Position().x, -5, 1e-3);
}

TEST(PlayerRig, ATeleportThatCannotHappenClearsTheScreenAndLetsTheNextOneThrough) {
    TestWorld world{std::string{kSpawnerAt} + "\n- {id: There, at: [5, 0, -4]}"};
    const auto rig = world.Find<PlayerRig>();
    rig->GetTeleporter()->SetEnabled(false);
    rig->TeleportPlayer(world.At("There"));
    world.Run(2s);
    // The flag has to be cleared even though no move took place, or the next teleport would be
    // refused as a second one.
    EXPECT_FALSE(rig->isTeleporting);
    EXPECT_EQ(ScreenAlpha(*rig), 0);
    rig->GetTeleporter()->SetEnabled(true);
    rig->TeleportPlayer(world.At("There"));
    world.Run(1.1s);
    EXPECT_NEAR(rig->GetObject().Child("Camera Setup/Head")->Position().x, 5, 1e-3);
}

TEST(PlayerRig, SwitchesItsBodyAndStickLocomotion) {
    TestWorld world{kSpawnerAt};
    const auto rig = world.Find<PlayerRig>();
    rig->SetPseudoBody(false);
    rig->SetAxisMovement(false);
    rig->SetAxisRotation(false);
    EXPECT_FALSE(rig->GetPseudoBody()->IsLive());
    // The stick stays pushed to the end of the test. The rig stands still for the first second and
    // walks in the next, so the switch alone makes the difference.
    XrInput::Get()[Hand::Left].stick = {0, 1};
    world.Run(1s);
    EXPECT_THAT(rig->GetObject().Position(), IsAt(2, 0, 3)) << "no stick movement";
    rig->SetAxisMovement(true);
    world.Run(1s);
    EXPECT_GT(glm::distance(rig->GetObject().Position(), Vec3{2, 0, 3}), 1.0f);
}

}  // namespace
}  // namespace tavik
