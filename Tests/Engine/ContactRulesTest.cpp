/*
 * Checks how touching, grabbing and snapping respond when pieces, colliders and zones appear,
 * vanish or change parents. Each test takes a fresh bench with a CPU, a RAM module and their
 * slots, records the events it cares about, and then moves the hand or calls the objects directly.
 * The recordings add up over a test, so each expected size counts all events since the start.
 * Short runs after a change give the physics time to notice it.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Tests/Support/Bench.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

TEST(ContactRules, ShowingAPieceOrItsColliderAroundARestingHandTouchesIt) {
    Bench world;
    const Ref<Interactable> cpu = world.Piece("CPU");
    Recording touched{cpu->Touched}, untouched{cpu->Untouched};
    world.Move(Hand::Right, world.At("CPU")->Position());
    ASSERT_THAT(touched, SizeIs(1));

    world.At("CPU")->Hide();
    EXPECT_THAT(untouched, SizeIs(1));
    world.Run(100ms);
    world.At("CPU")->Show();
    world.Run(60ms);
    EXPECT_THAT(touched, SizeIs(2));

    // Hiding the piece ended the touch within the call; for a disabled collider the test allows 60
    // ms.
    world.At<Collider>("CPU")->SetEnabled(false);
    world.Run(60ms);
    EXPECT_THAT(untouched, SizeIs(2));
    world.At<Collider>("CPU")->SetEnabled(true);
    world.Run(60ms);
    EXPECT_THAT(touched, SizeIs(3));
}

TEST(ContactRules, HidingAHeldPieceReleasesItAndEndsItsTouchWithoutATriggerExit) {
    Bench world;
    const Ref<Interactable> cpu = world.Piece("CPU");
    const Ref<SnapZone> slot = world.Zone("CPUSlot");
    Recording ungrabbed{cpu->Ungrabbed}, untouched{cpu->Untouched};
    Recording entered{slot->Entered}, exited{slot->Exited}, snapped{slot->Snapped};
    world.PickUp("CPU");
    world.Move(Hand::Right, world.At("CPUSlot")->Position());
    ASSERT_THAT(entered, SizeIs(1));
    world.At("CPU")->Hide();
    // At once, before any frame has run.
    EXPECT_THAT(ungrabbed, SizeIs(1));
    EXPECT_THAT(untouched, SizeIs(1));
    EXPECT_FALSE(world.RightHand()->GrabbedObject());
    EXPECT_FALSE(world.RightHand()->TouchedObject());
    world.Run(200ms);
    // The piece vanished and did not leave, so the zone drops it from its occupants without
    // raising Exited. Its release inside the zone is no reason to snap it either.
    EXPECT_THAT(exited, IsEmpty());
    EXPECT_THAT(snapped, IsEmpty());
    EXPECT_THAT(slot->Occupants(), IsEmpty());
}

TEST(ContactRules, AZoneTakesAPieceThatLiesInsideItWhenItAppears) {
    Bench world;
    const Ref<Object> slot = world.At("CPUSlot");
    Recording snapped{world.Zone("CPUSlot")->Snapped};
    slot->Hide();
    // Kinematic, so that it does not fall away while the slot is hidden.
    world.Piece("CPU")->Body()->SetKinematic(true);
    // About 3.6 cm off the centre: inside the zone, yet far enough for the last check to tell a
    // snapped piece from one left lying.
    world.At("CPU")->SetPosition(slot->Position() + Vec3{0.03f, 0.02f, 0});
    world.Run(200ms);
    ASSERT_THAT(snapped, IsEmpty());

    slot->Show();
    world.Run(60ms);
    EXPECT_THAT(Names(snapped), ElementsAre("CPU"));
    EXPECT_THAT(world.At("CPU")->Position(), IsNear(slot->Position(), 1e-4f));
}

TEST(ContactRules, AZoneTakesAPieceCarriedAsAChildOfTheHand) {
    Bench world;
    const Ref<Object> cpu = world.At("CPU");
    const Ref<Object> hand = world.At("RightHand");
    // Kinematic, so that the piece follows its parent and not gravity.
    world.Piece("CPU")->Body()->SetKinematic(true);
    cpu->SetParent(hand);
    cpu->SetLocalPose({});
    Recording snapped{world.Zone("CPUSlot")->Snapped}, wrong{world.Zone("RAMSlot")->Snapped};

    // The zone that must refuse the piece comes first, because once snapped it no longer travels
    // with the hand.
    world.Move(Hand::Right, world.At("RAMSlot")->Position());
    EXPECT_THAT(wrong, IsEmpty());
    world.Move(Hand::Right, world.At("CPUSlot")->Position());
    EXPECT_THAT(Names(snapped), ElementsAre("CPU"));
    EXPECT_FALSE(cpu->IsWithin(*hand));
    // Takes the hand away to show that the piece has stopped following it.
    world.Move(Hand::Right, {0, 1.1f, 0.2f});
    EXPECT_THAT(cpu->Position(), IsNear(world.At("CPUSlot")->Position(), 1e-4f));
}

TEST(ContactRules, AZoneSnapsFromCodeOutOfTheHandButOnlyWhatItsFilterNames) {
    Bench world;
    const Ref<Interactable> cpu = world.Piece("CPU");
    Recording ungrabbed{cpu->Ungrabbed};
    Recording snapped{world.Zone("CPUSlot")->Snapped};
    world.PickUp("CPU");

    // A refused Snap returns false, logs the reason and leaves the piece in the hand.
    EXPECT_FALSE(world.Zone("RAMSlot")->Snap(cpu));
    EXPECT_TRUE(cpu->IsGrabbed());
    EXPECT_THAT(world.log, Contains(HasSubstr("does not accept")));

    EXPECT_TRUE(world.Zone("CPUSlot")->Snap(cpu));
    EXPECT_THAT(ungrabbed, SizeIs(1));
    EXPECT_THAT(Names(snapped), ElementsAre("CPU"));
    EXPECT_THAT(world.At("CPU")->Position(), IsNear(world.At("CPUSlot")->Position(), 1e-4f));
    // The RAM module is accepted by its tag.
    EXPECT_TRUE(world.Zone("RAMSlot")->Snap(world.Piece("RAM")));
    EXPECT_FALSE(world.Zone("CPUSlot")->Snap(world.Piece("RAM")));
}

TEST(ContactRules, APlacedPieceKeepsItsPoseWhenUnsnappedOrWhenItsZoneIsHidden) {
    Bench world;
    const Ref<SnapZone> slot = world.Zone("CPUSlot");
    const Ref<Interactable> cpu = world.Piece("CPU");
    const Vec3 placed = world.At("CPUSlot")->Position();
    Recording unsnapped{slot->Unsnapped};
    ASSERT_TRUE(slot->Snap(cpu));

    slot->Unsnap();
    EXPECT_THAT(Names(unsnapped), ElementsAre("CPU"));
    // A second is time enough for a loose piece to fall, as the end of this test shows, so staying
    // put means that it is held.
    world.Run(1s);
    EXPECT_THAT(world.At("CPU")->Position(), IsNear(placed, 1e-4f));
    EXPECT_FALSE(slot->SnappedInteractable());

    ASSERT_TRUE(slot->Snap(cpu));
    world.At("CPUSlot")->Hide();
    world.Run(1s);
    EXPECT_THAT(world.At("CPU")->Position(), IsNear(placed, 1e-4f));
    EXPECT_TRUE(world.At("CPU")->IsActive());

    // Taken from the hidden zone, it is free again, and the hidden zone says nothing.
    world.PickUp("CPU");
    world.Grip(Hand::Right, 0);
    world.Run(1s);
    EXPECT_LT(world.At("CPU")->Position().y, 0.1f);
    // Still the one from Unsnap: neither hiding the zone nor taking the piece out of it raised
    // another.
    EXPECT_THAT(unsnapped, SizeIs(1));
}

}  // namespace
}  // namespace tavik
