/*
 * Plays out touching, grabbing, carrying, snapping and throwing with simulated hands while physics
 * runs. A grip takes the piece the hand touches, and the release drops it, throws it or leaves it
 * to a snap zone; the events recorded on piece, hand and zone are checked together with the body's
 * isKinematic state. Checks placed straight after a call expect the change at once, while those on
 * falling or flying run the world first.
 */
#include "Engine/Interaction/Haptics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Tests/Support/Bench.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

TEST(Interaction, CarriesAPieceThatARefusingZoneLetsFallAndAnAcceptingOnePins) {
    Bench world;
    const Ref<Interactable> cpu = world.Piece("CPU");
    Recording touched{cpu->Touched}, firstTouched{cpu->FirstTouched}, grabbed{cpu->Grabbed},
        ungrabbed{cpu->Ungrabbed};
    Recording wrongEntered{world.Zone("RAMSlot")->Entered}, wrongSnapped{world.Zone("RAMSlot")->Snapped};
    Recording entered{world.Zone("CPUSlot")->Entered}, snapped{world.Zone("CPUSlot")->Snapped};

    world.PickUp("CPU");
    ASSERT_THAT(grabbed, ElementsAre(world.RightHand()));
    EXPECT_THAT(touched, ElementsAre(world.RightHand()));
    EXPECT_THAT(firstTouched, SizeIs(1));
    // While held, the body follows the hand instead of the physics; letting go must undo this, or
    // the piece would hang in the air.
    EXPECT_TRUE(cpu->Body()->isKinematic);

    // Carried over to the RAM slot, which does not take it: let go, it falls to the floor.
    world.Move(Hand::Right, world.At("RAMSlot")->Position());
    EXPECT_THAT(world.At("CPU")->Position(), IsNear(world.At("RAMSlot")->Position(), 0.05f));
    world.Grip(Hand::Right, 0);
    EXPECT_THAT(ungrabbed, SizeIs(1));
    EXPECT_FALSE(cpu->Body()->isKinematic);
    world.Run(1s);
    EXPECT_LT(world.At("CPU")->Position().y, 0.1f);
    // No Entered either: a zone that refuses a piece does not report it coming near.
    EXPECT_THAT(wrongEntered, IsEmpty());
    EXPECT_THAT(wrongSnapped, IsEmpty());

    // From the floor into its own slot: the ghost shows while it is near, and it is pinned when let go.
    world.PickUp("CPU");
    // About 3.6 cm off the slot, so that the pin must close the gap to pass the 1 mm check below.
    world.Move(Hand::Right, world.At("CPUSlot")->Position() + Vec3{0.03f, -0.02f, 0});
    EXPECT_THAT(Names(entered), ElementsAre("CPU"));
    EXPECT_TRUE(world.At("CPUGhost")->IsActiveSelf());
    world.Grip(Hand::Right, 0);
    EXPECT_THAT(Names(snapped), ElementsAre("CPU"));
    EXPECT_FALSE(world.At("CPUGhost")->IsActiveSelf());
    world.Move(Hand::Right, {0, 1.1f, 0.2f});
    world.Run(1s);
    EXPECT_THAT(world.At("CPU")->Position(), IsNear(world.At("CPUSlot")->Position(), 1e-3f));
    EXPECT_TRUE(cpu->Body()->isKinematic);
    EXPECT_EQ(world.Zone("CPUSlot")->SnappedInteractable(), cpu);
}

TEST(Interaction, TakingAPieceOutOfItsZoneUnsnapsIt) {
    Bench world;
    const Ref<SnapZone> slot = world.Zone("CPUSlot");
    ASSERT_TRUE(slot->Snap(world.Piece("CPU")));
    Recording unsnapped{slot->Unsnapped}, exited{slot->Exited};
    world.PickUp("CPU");
    // Unsnapped is expected with the grab itself, before the piece is carried off.
    EXPECT_THAT(Names(unsnapped), ElementsAre("CPU"));
    world.Move(Hand::Right, {0, 1.1f, 0.2f});
    EXPECT_THAT(Names(exited), ElementsAre("CPU"));
    world.Grip(Hand::Right, 0);
    world.Run(1s);
    // The piece was pinned when it was taken, yet the release must make it loose, not restore the
    // pinned state.
    EXPECT_FALSE(world.Piece("CPU")->Body()->isKinematic);
    EXPECT_LT(world.At("CPU")->Position().y, 0.1f);
}

TEST(Interaction, AThrownPieceFliesOnWithTheHandsVelocity) {
    Bench world;
    world.PickUp("RAM");
    const Vec3 start = world.At("RAM")->Position() + Vec3{0, 0.3f, 0};
    world.Move(Hand::Right, start, 0.3s);
    // Swung forward at 3 m/s for a fifth of a second, and let go at full speed.
    for (int frame = 1; frame <= 10; ++frame) {
        // The grip opens before the last step is run, so release and motion fall in one frame; a
        // still frame in between could lower the measured speed.
        if (frame == 10) world.Controls(Hand::Right).grip = 0;
        // 0.06 m in a 20 ms frame is 3 m/s.
        world.Put(Hand::Right, start + Vec3{0, 0, 0.06f * frame});
        world.Run(TestWorld::kFrame);
    }
    const Ref<Rigidbody> body = world.Piece("RAM")->Body();
    EXPECT_FALSE(world.Piece("RAM")->IsGrabbed());
    EXPECT_NEAR(body->Velocity().z, 3.0f, 0.3f);
    const Vec3 released = world.At("RAM")->Position();
    world.Run(200ms);
    // 3 m/s over 0.2 s is 0.6 m forward, and gravity takes the piece about 0.2 m down in that
    // time.
    EXPECT_NEAR(world.At("RAM")->Position().z - released.z, 0.6f, 0.1f);
    EXPECT_LT(world.At("RAM")->Position().y, released.y - 0.1f);
}

TEST(Interaction, AForcedReleaseLetsGoOnceAndReleasingWhatIsNotHeldDoesNothing) {
    Bench world;
    const Ref<Interactable> cpu = world.Piece("CPU");
    Recording ungrabbed{cpu->Ungrabbed};
    Recording handUngrabbed{world.RightHand()->Ungrabbed};
    world.PickUp("CPU");
    world.Move(Hand::Right, {0, 1.2f, 0.5f});

    // The grip stays squeezed here, so the release comes from the code alone and not from the
    // hand.
    cpu->Ungrab();
    EXPECT_THAT(ungrabbed, SizeIs(1));
    EXPECT_THAT(handUngrabbed, SizeIs(1));
    EXPECT_FALSE(world.RightHand()->GrabbedObject());
    EXPECT_FALSE(cpu->Body()->isKinematic);

    // Still squeezing, the hand does not take it again; nor does a second release raise anything.
    world.Run(100ms);
    cpu->Ungrab();
    world.RightHand()->Ungrab();
    world.Grip(Hand::Right, 0);
    EXPECT_FALSE(cpu->IsGrabbed());
    EXPECT_THAT(ungrabbed, SizeIs(1));
    EXPECT_THAT(handUngrabbed, SizeIs(1));
}

TEST(Interaction, DisabledTouchAndGrabKeepTheHandOff) {
    Bench world;
    const Ref<Interactable> cpu = world.Piece("CPU");
    Recording touched{cpu->Touched}, grabbed{cpu->Grabbed}, ungrabbed{cpu->Ungrabbed};
    cpu->DisableTouch();
    world.PickUp("CPU");
    EXPECT_THAT(touched, IsEmpty());
    EXPECT_THAT(grabbed, IsEmpty());
    world.Grip(Hand::Right, 0);

    cpu->EnableTouch();
    cpu->DisableGrab();
    world.Run(100ms);
    // The hand has not moved since touch was off: enabling it is enough for the touch to be found.
    EXPECT_THAT(touched, SizeIs(1));
    world.Grip(Hand::Right, 1);
    EXPECT_THAT(grabbed, IsEmpty());
    // The hand opens first, so that the next grip is a fresh squeeze.
    world.Grip(Hand::Right, 0);

    cpu->EnableGrab();
    world.Grip(Hand::Right, 1);
    EXPECT_THAT(grabbed, SizeIs(1));
    // Disabling grab releases what a hand holds.
    cpu->DisableGrab();
    EXPECT_THAT(ungrabbed, SizeIs(1));
    EXPECT_FALSE(world.RightHand()->GrabbedObject());
}

TEST(Interaction, TouchesTheNearestAndTakesItOverFromTheOtherHand) {
    Bench world;
    world.Move(Hand::Right, world.At("CPU")->Position() + Vec3{0.09f, 0, 0});
    world.Move(Hand::Left, world.At("CPU")->Position() + Vec3{-0.02f, 0, 0});
    // Between the CPU and the RAM module, the right hand is nearer the CPU.
    ASSERT_THAT(world.RightHand()->Candidates(), SizeIs(2));
    EXPECT_EQ(world.RightHand()->TouchedObject(), world.Piece("CPU"));
    EXPECT_THAT(world.Piece("CPU")->TouchingInteractors(), SizeIs(2));

    // Left takes the piece first and right takes it over. The body must stay kinematic through
    // this, though a release by the left hand alone would make it loose.
    world.Grip(Hand::Left, 1);
    world.Grip(Hand::Right, 1);
    const Ref<Interactable> cpu = world.Piece("CPU");
    EXPECT_THAT(cpu->GrabbingInteractors(), ElementsAre(world.RightHand()));
    EXPECT_FALSE(world.At<Interactor>("LeftHand")->GrabbedObject());
    EXPECT_TRUE(cpu->Body()->isKinematic);
}

TEST(Interaction, HoldsAtTheOrientationHandleForTheGrabbingHand) {
    TestWorld world;
    Trainee trainee{world};
    world.Open(std::string{kRig} + R"(
- id: Wrench
  at: [0, 1, 0.5]
  Rigidbody: {isKinematic: true}
  Interactable: {keepGrabOffset: false, grabPoint: Grip}
  BoxCollider: {size: [0.3, 0.03, 0.03]}
  ObjectRelations: {relations: [{key: LeftHand, value: LeftGrip}]}
  children:
    - {id: Grip, at: [0.1, 0, 0]}
    - {id: LeftGrip, at: [-0.1, 0, 0], rotate: [0, 90, 0]}
)");
    // The right hand has no entry in the relations, so the grabPoint Grip is used. It sits 5 cm
    // from the hand here, and the grab closes that gap because no offset is kept.
    trainee.Move(Hand::Right, {0.05f, 1, 0.5f});
    trainee.Grip(Hand::Right, 1);
    trainee.Move(Hand::Right, {0, 1.4f, 0.3f});
    EXPECT_THAT(world.At("Grip")->Position(), IsAt(0, 1.4f, 0.3f));
    trainee.Grip(Hand::Right, 0);

    // The wrench is kinematic by itself and stays where it was let go, so the left hand is sent to
    // the handle's present place.
    trainee.Move(Hand::Left, world.At("LeftGrip")->Position() + Vec3{0.02f, 0, 0});
    trainee.Grip(Hand::Left, 1);
    trainee.Move(Hand::Left, {-0.3f, 1.2f, 0.3f});
    EXPECT_THAT(world.At("LeftGrip")->Position(), IsAt(-0.3f, 1.2f, 0.3f));
    // LeftGrip is turned 90 degrees in the wrench, so to line up with the unrotated hand the
    // wrench itself turns -90 degrees.
    EXPECT_LT(Angle(world.At("LeftGrip")->Rotation(), kNoRotation), 0.1f);
}

TEST(Interaction, AHeldPiecePushesWhatItMeets) {
    Bench world;
    world.PickUp("CPU");
    // Swept across the table into the RAM module, which is loose.
    const Vec3 ram = world.At("RAM")->Position();
    // A 1 cm lift takes the CPU off the table but leaves it low enough to meet the module.
    world.Move(Hand::Right, world.At("CPU")->Position() + Vec3{0, 0.01f, 0}, 0.1s);
    world.Move(Hand::Right, ram + Vec3{0.2f, 0.01f, 0}, 0.6s);
    EXPECT_GT(world.At("RAM")->Position().x, ram.x + 0.05f);
}

TEST(Interaction, HapticsBuzzTheTouchingHand) {
    TestWorld world;
    world.Open(std::string{kRig} + R"(
- {id: Valve, at: [0.2, 1.1, 0.33], BoxCollider: {size: [0.1, 0.1, 0.1]}, Interactable: ~,
   Haptics: {onTouch: true, count: 2, amplitude: 0.8}}
)");
    world.Run(100ms);
    // Taking the pulses empties the list: the first of the two comes within 100 ms, and the second
    // is alone in the next batch.
    auto pulses = XrInput::Get().TakePulses();
    ASSERT_THAT(pulses, SizeIs(1));
    EXPECT_EQ(pulses[0].hand, Hand::Right);
    EXPECT_FLOAT_EQ(pulses[0].amplitude, 0.8f);
    world.Run(300ms);
    EXPECT_THAT(XrInput::Get().TakePulses(), SizeIs(1));
}

}  // namespace
}  // namespace tavik
