/*
 * Checks that an object which falls to the floor is carried back to its starting place, or to a
 * set reset location, unless it is picked up or has resets turned off. Simulated hands move, grip
 * and let go in a room described as text, and the events raised are recorded along the way. Height
 * decides whether an object counts as dropped, and the clock is compared from the moment it passes
 * that height. The object is back in place some time before the reset is reported as finished.
 */
#include "Engine/Physics/Rigidbody.h"
#include "Framework/Runtime/Mechanics/BaseInteractable.h"
#include "Tests/Support/Trainee.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

// A toolbox on a table, a spot on a shelf where it may be sent back to, and a floor to drop it on.
constexpr auto kRoom = R"(
- {id: Floor, BoxCollider: {size: [10, 0.2, 10], center: [0, -0.1, 0]}}
- {id: Table, at: [0, 0.8, 0.5], BoxCollider: {size: [1.2, 0.04, 0.6]}}
- {id: Shelf, at: [0.5, 1.2, 0.8], rotate: [0, 90, 0]}
- id: Toolbox
  at: [0, 0.87, 0.5]
  BoxCollider: {size: [0.2, 0.1, 0.1]}
  Rigidbody: ~
  Interactable: ~
  BaseInteractable: {_grabHandAnim: GrabRect}
)";

// The world is the first base, so it is already built when the trainee is given a reference to it.
struct Room : TestWorld, Trainee {
    explicit Room(const std::string& extra = "") : Trainee{static_cast<TestWorld&>(*this)} {
        Open(std::string{kRig} + kRoom + extra);
        // Lets the physics settle before a test notes any position. The box starts with its
        // underside at 0.87 - 0.05 = 0.82, just on the table top at 0.8 + 0.02.
        Run(1s);
    }

    Ref<BaseInteractable> Box() const { return At<BaseInteractable>("Toolbox"); }

    /// Picks the box up with one hand, carries it off the table's edge and lets go.
    void DropOffTheTable(Hand hand) {
        Move(hand, At("Toolbox")->Position());
        Grip(hand, 1);
        // The table's front edge is at z = 0.5 - 0.3 = 0.2, so a box released at -0.3 has nothing
        // but the floor below it.
        Move(hand, {0, 1.0f, -0.3f});
        Grip(hand, 0);
    }
};

TEST(BaseInteractable, ADroppedObjectGoesBackToWhereItStartedAndCanBeTakenAgain) {
    Room world;
    const Ref<BaseInteractable> box = world.Box();
    EXPECT_EQ(box->GetGrabHandAnim(), GrabHandAnim::GrabRect);
    // Recorders have to exist before the drop, as they collect what is raised from here on.
    Recording grabbed{box->OnGrabbed}, ungrabbed{box->OnUngrabbed}, touched{box->OnTouched};
    Recording reset{box->ResetEvent}, preReset{box->PreResetEvent};
    const Vec3 start = world.At("Toolbox")->Position();

    world.DropOffTheTable(Hand::Left);
    EXPECT_THAT(grabbed, SizeIs(1));
    EXPECT_THAT(ungrabbed, SizeIs(1));
    EXPECT_THAT(touched, Not(IsEmpty()));
    // A box lying on the floor has its centre at 0.05, so passing 0.1 marks the landing from which
    // the times below count.
    ASSERT_TRUE(world.RunUntil([&] { return world.At("Toolbox")->Position().y < 0.1f; }, 2s));
    const Seconds landed = world.Now();

    ASSERT_TRUE(
        world.RunUntil([&] { return glm::distance(world.At("Toolbox")->Position(), start) < 1e-3f; }));
    // Back in place after 0.6 s, but the reset goes on: the body stays kinematic and the final
    // event comes 1.5 s later, at 2.1 s.
    EXPECT_NEAR((world.Now() - landed).count(), 0.6, 0.05);
    EXPECT_THAT(preReset, SizeIs(1));
    EXPECT_TRUE(box->IsResetting());
    EXPECT_TRUE(box->interactableObj->Body()->isKinematic);

    ASSERT_TRUE(world.RunUntil([&] { return !reset.empty(); }));
    EXPECT_NEAR((world.Now() - landed).count(), 2.1, 0.05);
    EXPECT_EQ(reset[0], box);
    EXPECT_FALSE(box->IsResetting());

    // The other hand, the same argument-less events.
    world.DropOffTheTable(Hand::Right);
    // A second grab and release are counted, so the reset left the box free to be taken.
    EXPECT_THAT(grabbed, SizeIs(2));
    EXPECT_THAT(ungrabbed, SizeIs(2));
}

TEST(BaseInteractable, AnObjectPickedUpOffTheFloorInTimeIsNotReset) {
    Room world{R"(
- id: Spanner
  at: [0.6, 0.02, 0.2]
  BoxCollider: {size: [0.2, 0.04, 0.04]}
  Rigidbody: ~
  Interactable: ~
  BaseInteractable: ~
)"};
    const Ref<BaseInteractable> spanner = world.At<BaseInteractable>("Spanner");
    const Vec3 start = world.At("Spanner")->Position();
    world.Move(Hand::Right, start, 0.2s);
    world.Grip(Hand::Right, 1);
    // The spanner lay at height 0.02 from the start. After a second in the raised hand it must
    // still be there and not on its way back.
    world.Move(Hand::Right, {0.6f, 1.0f, 0.2f}, 0.2s);
    world.Run(1s);
    EXPECT_FALSE(spanner->IsResetting());
    EXPECT_THAT(world.At("Spanner")->Position(), IsAt(0.6f, 1.0f, 0.2f, 0.02f));
}

TEST(BaseInteractable, StaysPutWhenResetsAreOffOrItRestsExactlyAtTheLimit) {
    Room world{R"(
- {id: Off, at: [0.6, 0.05, 0.6], Rigidbody: {isKinematic: true}, Interactable: ~, BaseInteractable: {_doReset: false}}
- {id: AtLimit, at: [0.6, 0.1, 0.3], Rigidbody: {isKinematic: true}, Interactable: ~, BaseInteractable: ~}
)"};
    // Longer than the 2.1 s of a whole reset. Both bodies are kinematic, so they keep their
    // heights: 0.05 is below the limit but has resets off, and exactly 0.1 does not count as
    // below.
    world.Run(3s);
    EXPECT_THAT(world.At("Off")->Position(), IsAt(0.6f, 0.05f, 0.6f));
    EXPECT_FALSE(world.At<BaseInteractable>("AtLimit")->IsResetting());
    EXPECT_THAT(world.At("AtLimit")->Position(), IsAt(0.6f, 0.1f, 0.3f));
}

TEST(BaseInteractable, ResetsToItsResetLocationAndKeepsItsParent) {
    Room world;
    const Ref<BaseInteractable> box = world.Box();
    box->SetResetLocation(world.At("Shelf"));
    world.DropOffTheTable(Hand::Right);
    // Covers the fall and the whole reset. The shelf has no collider, so the position also shows
    // that the box does not drop again afterwards.
    world.Run(4s);
    EXPECT_FALSE(box->IsResetting());
    EXPECT_THAT(world.At("Toolbox")->Position(), IsAt(0.5f, 1.2f, 0.8f));
    // The shelf is turned by 90 degrees to show that the rotation is taken over as well as the
    // position.
    EXPECT_LT(Angle(world.At("Toolbox")->Rotation(), Euler(0, 90, 0)), 0.1f);
    EXPECT_FALSE(world.At("Toolbox")->Parent());
}

}  // namespace
}  // namespace tavik
