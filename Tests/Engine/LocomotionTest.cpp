/*
 * Moves a rig through a small hall by teleporting, sliding and snap turns, and checks where the
 * head and the rig end up. Input goes through the simulated controllers or straight to the
 * Teleporter, while the PseudoBody sets the rig's height, stops it at walls and lets it fall. The
 * head starts off the rig's centre, so the checks can tell placing the head from placing the rig.
 */
#include "Engine/Interaction/AxisLocomotion.h"
#include "Engine/Interaction/Interactor.h"
#include "Engine/Interaction/PseudoBody.h"
#include "Engine/Interaction/Teleporter.h"
#include "Tests/Support/Trainee.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

// A hall with a raised platform ahead, a low step to the right and a wall behind. The rig has a body, a
// teleporter, a stick slide on the left hand and snap turns on the right.
constexpr auto kHall = R"(
- {id: Floor, BoxCollider: {size: [20, 0.2, 20], center: [0, -0.1, 0]}}
- {id: Platform, at: [0, 0.25, 5], BoxCollider: {size: [2, 0.5, 2]}}
- {id: Landing, at: [0.3, 0.5, 5.2], rotate: [0, 90, 0]}
- {id: Step, at: [3, 0.1, -1], BoxCollider: {size: [2, 0.2, 4]}}
- {id: Wall, at: [0, 1.5, -2], BoxCollider: {size: [6, 3, 0.2]}}
- id: Rig
  TrackedRig: {head: Head, leftHand: LeftHand, rightHand: RightHand}
  AxisSlide: ~
  AxisSnapRotate: ~
  children:
    - {id: Head}
    - id: LeftHand
      children:
        - {id: LeftRay, ObjectPointer: {curved: true, selectionAction: LeftSelect}}
        - {id: LeftSelect, BooleanAction: {binding: LeftHand/Trigger}}
    - {id: RightHand, SphereCollider: {isTrigger: true, radius: 0.06}, Rigidbody: {isKinematic: true},
       Interactor: ~}
    - {id: Body, PseudoBody: ~, CapsuleCollider: {radius: 0.2, height: 1.6, center: [0, 0.8, 0]}}
    - {id: Teleporting, Teleporter: {applyDestinationRotation: true, pointers: [LeftRay]}}
)";

struct Hall : TestWorld, Trainee {
    Hall() : Trainee{static_cast<TestWorld&>(*this)} {
        // Set before the scene opens, so the rig starts with the head 0.2 m and 0.1 m off its
        // origin and turned by 30 degrees.
        XrInput::Get().head.pose = {{0.2f, 1.6f, 0.1f}, Euler(0, 30, 0)};
        Open(kHall);
    }

    Ref<Object> Head() const { return At("Head"); }
    Ref<PseudoBody> Body() const { return At<PseudoBody>("Body"); }
    void Stick(Hand hand, Vec2 value, Seconds over) {
        Controls(hand).stick = value;
        Run(over);
        // One more frame lets the centred stick be seen, so that the movement ends before the
        // caller measures.
        Controls(hand).stick = Vec2{0};
        Run(kFrame);
    }
};

TEST(Locomotion, TeleportsOntoARaisedFloorFacingTheDestinationAndStopsTheFall) {
    Hall world;
    world.At("Rig")->SetPosition({0, 3, 0});
    world.Body()->Settle();
    world.Run(300ms);
    // After 0.3 s of free fall the speed is about 2.9 m/s, so there is a fall for the teleport to
    // stop.
    ASSERT_GT(world.Body()->FallSpeed(), 2);

    std::vector<Vec3> headWhenTeleported;
    const Owner listener;
    world.At<Teleporter>("Teleporting")->Teleported.Add(listener, [&] {
        // Read inside the handler, to show that the head is already in place when the event is
        // raised.
        headWhenTeleported.push_back(world.Head()->Position());
    });
    world.At<Teleporter>("Teleporting")->Teleport(world.At("Landing"));
    EXPECT_FLOAT_EQ(world.Body()->FallSpeed(), 0);
    ASSERT_THAT(headWhenTeleported, SizeIs(1));
    EXPECT_THAT(headWhenTeleported[0], IsAt(0.3f, 0.5f + 1.6f, 5.2f));
    // The head was turned 30 degrees, so the rig turns by 60 to bring it to the landing's 90.
    EXPECT_NEAR(HeadingOf(*world.Head()), 90, 0.01f);

    world.Run(1s);
    EXPECT_NEAR(world.At("Rig")->Position().y, 0.5f, 1e-3f);
    EXPECT_THAT(world.Head()->Position(), IsAt(0.3f, 2.1f, 5.2f));
    EXPECT_TRUE(world.Body()->IsGrounded());
}

TEST(Locomotion, TeleportsWhereTheCurvedRaySelectsAFloor) {
    Hall world;
    const Ref<ObjectPointer> pointer = world.At<ObjectPointer>("LeftRay");
    // Held at the waist, aimed forward and a little up: the arc lands on the platform ahead.
    world.Put(Hand::Left, {0, 1, 0.3f}, Euler(-20, 0, 0));
    pointer->Activate();
    world.Run(TestWorld::kFrame);
    ASSERT_TRUE(pointer->Hit());
    // A copy, since the teleport moves the hand and with it the ray's hit.
    const Vec3 point = pointer->Hit()->point;
    EXPECT_EQ(pointer->Hit()->object->name, "Platform");
    EXPECT_NEAR(point.y, 0.5f, 1e-3f);

    world.Controls(Hand::Left).trigger = 1;
    world.Run(TestWorld::kFrame);
    EXPECT_NEAR(world.Head()->Position().x, point.x, 1e-3f);
    EXPECT_NEAR(world.Head()->Position().z, point.z, 1e-3f);
    EXPECT_NEAR(world.At("Rig")->Position().y, 0.5f, 1e-3f);
}

TEST(Locomotion, TheStickSlidesWhereTheHeadLooksAndSnapTurnsAboutTheHead) {
    Hall world;
    world.Face(90);
    const Vec3 start = world.Head()->Position();
    world.Stick(Hand::Left, {0, 1}, 1s);
    // The slide covers 1.5 m in a second; the tolerance allows for one 20 ms frame, or 0.03 m,
    // more or less.
    EXPECT_THAT(world.Head()->Position(), IsNear(start + Vec3{1.5f, 0, 0}, 0.05f));
    world.Stick(Hand::Left, {1, 0}, 1s);
    // Facing +X in a left-handed space, right is -Z.
    EXPECT_THAT(world.Head()->Position(), IsNear(start + Vec3{1.5f, 0, -1.5f}, 0.05f));

    const Vec3 before = world.Head()->Position();
    world.Controls(Hand::Right).stick = {1, 0};
    world.Run(500ms);
    // Held over, it turns once.
    EXPECT_NEAR(HeadingOf(*world.Head()), 135, 0.01f);
    EXPECT_THAT(world.Head()->Position(), IsNear(before, 1e-3f));
    world.Controls(Hand::Right).stick = {0, 0};
    world.Run(TestWorld::kFrame);
    // The stick was centred in between, so this push counts as a new turn; -0.9 shows that full
    // deflection is not needed.
    world.Stick(Hand::Right, {-0.9f, 0}, 100ms);
    EXPECT_NEAR(HeadingOf(*world.Head()), 90, 0.01f);
}

TEST(Locomotion, TheBodyStopsAtWallsStepsUpLowStepsAndIsNotPushedByWhatTheHandHolds) {
    Hall world;
    world.Face(180);
    // Three seconds would carry the body 4.5 m, well past the wall.
    world.Stick(Hand::Left, {0, 1}, 3s);
    // The wall's face is at z = -1.9, and the body keeps its radius from it.
    EXPECT_NEAR(world.Head()->Position().z, -1.9f + 0.2f, 0.02f);

    world.Face(90);
    // 3 m along +X ends at about x = 3.2, on the step that runs from 2 to 4; the 4.5 m back leads
    // off it again.
    world.Stick(Hand::Left, {0, 1}, 2s);
    EXPECT_NEAR(world.At("Rig")->Position().y, 0.2f, 1e-3f);
    world.Stick(Hand::Left, {0, -1}, 3s);
    EXPECT_NEAR(world.At("Rig")->Position().y, 0, 1e-3f);

    // A board held across the body, against the chest, goes along.
    const Ref<Object> board = world.CreateObject("Board");
    board->Add<Interactable>();
    board->Add<BoxCollider>([](BoxCollider& box) { box.size = {1, 0.6f, 0.05f}; });
    world.Face(0);
    // At 0.15 m ahead the board reaches into the body's radius of 0.2 m, so it would block the
    // slide if it counted as an obstacle.
    board->SetPosition(world.Head()->Position() + Vec3{0, -0.4f, 0.15f});
    world.Put(Hand::Right, board->Position());
    // A few frames let the hand come to touch the board before it is grabbed by code.
    world.Run(60ms);
    ASSERT_TRUE(world.At<Interactor>("RightHand")->Grab(board->Get<Interactable>()));
    const Vec3 from = world.Head()->Position();

    world.Stick(Hand::Left, {0, 1}, 1s);
    EXPECT_NEAR(world.Head()->Position().z - from.z, 1.5f, 0.05f);
}

}  // namespace
}  // namespace tavik
