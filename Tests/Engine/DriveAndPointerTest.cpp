/*
 * Works drives and pointers as a trainee would: a simulated hand is placed, gripped or triggered,
 * the world runs some frames, and recorded events are compared. Panel and Wall are each both a
 * world and a trainee, so one object builds the scene, moves the controllers and advances time.
 * Recordings are set up before the input they are to catch. The pointer tests go from activation
 * through hit and selection to exit, for colliders and for a registered surface.
 */
#include "Engine/Interaction/Drive.h"
#include "Engine/Interaction/ObjectPointer.h"
#include "Tests/Support/Trainee.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

// A valve wheel that faces the trainee, turned about its own Z axis, and a drawer that pulls out towards
// the trainee.
constexpr auto kPanel = R"(
- id: Wheel
  at: [0, 1.2, 0.5]
  BoxCollider: {size: [0.4, 0.4, 0.05]}
  Interactable: ~
  RotaryDrive: {axis: [0, 0, 1], limits: [0, 360], stepRange: [0, 4], targetValue: 0.75}
- id: Drawer
  at: [0.6, 0.9, 0.5]
  BoxCollider: {size: [0.2, 0.05, 0.05]}
  Interactable: ~
  LinearDrive: {axis: [0, 0, -1], limits: [0, 0.4]}
)";

struct Panel : TestWorld, Trainee {
    // TestWorld comes first among the bases, so it is complete when Trainee takes its reference.
    Panel() : Trainee{static_cast<TestWorld&>(*this)} { Open(std::string{kRig} + kPanel); }

    /// Turns the right hand round the wheel's axis from one angle to another, 5 degrees a frame.
    void TurnHand(float from, float to) {
        const Vec3 middle = At("Wheel")->Position();
        // Equal angles give the step -5 and one pass of the loop, which places the hand without
        // turning it.
        const float step = to > from ? 5.0f : -5.0f;
        for (float degrees = from; step > 0 ? degrees <= to : degrees >= to; degrees += step) {
            const float radians = glm::radians(degrees);
            // 0 degrees is +X and 90 is +Y; a radius of 0.15 m stays within the wheel's half width
            // of 0.2 m.
            Put(Hand::Right, middle + Vec3{std::cos(radians), std::sin(radians), 0} * 0.15f);
            Run(kFrame);
        }
    }
};

TEST(Drives, AWheelTurnedByTheHandStepsThroughItsValuesAndReachesItsTarget) {
    Panel world;
    const Ref<RotaryDrive> wheel = world.At<RotaryDrive>("Wheel");
    Recording steps{wheel->StepValueChanged}, initial{wheel->InitialTargetReached},
        target{wheel->TargetValueReached}, started{wheel->StartedMoving}, stopped{wheel->StoppedMoving},
        upper{wheel->UpperLimitReached};

    // The hand goes to 0 degrees before it grips, so that the wheel's value matches the hand's
    // angle from then on.
    world.TurnHand(0, 0);
    world.Grip(Hand::Right, 1);
    world.TurnHand(0, 300);
    // 300 of 360 degrees over 4 steps is 3.33, so step 4 is not reached.
    EXPECT_THAT(steps, ElementsAre(1, 2, 3));
    EXPECT_NEAR(wheel->GetValue(), 300, 0.5f);
    EXPECT_NEAR(wheel->NormalizedValue(), 300.0f / 360, 1e-3f);
    EXPECT_LT(Angle(world.At("Wheel")->Rotation(), Euler(0, 0, 300)), 0.5f);
    ASSERT_THAT(initial, SizeIs(1));
    // The target of 0.75 is a share of the range: 0.75 * 360 = 270 degrees. The hand moves 5
    // degrees a frame, so the reading may be a little off.
    EXPECT_NEAR(initial[0], 270, 4);
    EXPECT_THAT(target, SizeIs(1));
    EXPECT_THAT(started, SizeIs(1));

    // Back past the target and on again: reached on each pass, but the first time only once.
    world.TurnHand(300, 200);
    world.TurnHand(200, 290);
    EXPECT_THAT(target, SizeIs(3));
    EXPECT_THAT(initial, SizeIs(1));
    EXPECT_THAT(steps, ElementsAre(1, 2, 3, 2, 3));

    // It stops at its limit, and stops moving when the hand rests.
    world.TurnHand(290, 400);
    // The hand went on to 400, but the value neither passes 360 nor wraps round to 40.
    EXPECT_FLOAT_EQ(wheel->GetValue(), 360);
    EXPECT_THAT(upper, SizeIs(1));
    world.Grip(Hand::Right, 0);
    world.Run(100ms);
    EXPECT_THAT(stopped, Not(IsEmpty()));
    EXPECT_FALSE(wheel->IsMoving());
}

TEST(Drives, ADrawerSlidesWithTheHandAndStaysPutWhenLetGo) {
    Panel world;
    const Ref<LinearDrive> drawer = world.At<LinearDrive>("Drawer");
    Recording upper{drawer->UpperLimitReached};
    const Vec3 closed = world.At("Drawer")->Position();
    world.Move(Hand::Right, closed);
    world.Grip(Hand::Right, 1);
    world.Move(Hand::Right, closed + Vec3{0.05f, 0.02f, -0.25f});
    // The hand's offset counts along the drive's axis alone: (0.05, 0.02, -0.25) on (0, 0, -1)
    // gives 0.25.
    EXPECT_NEAR(drawer->GetValue(), 0.25f, 1e-3f);
    // A drawer does not follow the hand off its line.
    EXPECT_THAT(world.At("Drawer")->Position(), IsNear(closed + Vec3{0, 0, -0.25f}, 1e-3f));
    world.Move(Hand::Right, closed + Vec3{0, 0, -0.6f});
    EXPECT_FLOAT_EQ(drawer->GetValue(), 0.4f);
    EXPECT_THAT(upper, SizeIs(1));
    world.Grip(Hand::Right, 0);
    world.Run(500ms);
    EXPECT_THAT(world.At("Drawer")->Position(), IsNear(closed + Vec3{0, 0, -0.4f}, 1e-3f));
}

// A board to point at, with a bolt beside it; the right hand's ray is switched by code and selects with
// the trigger.
struct Wall : TestWorld, Trainee {
    Wall() : Trainee{static_cast<TestWorld&>(*this)} {
        Open(std::string{kRig} + R"(
- {id: Board, tag: Reactor, at: [0, 1.1, 3], BoxCollider: {size: [1, 1, 0.1]}}
- {id: Bolt, tag: Bolt, at: [1.5, 1.1, 3], BoxCollider: {size: [0.1, 0.1, 0.1]}}
- {id: PointerSwitch, BooleanAction: ~}
- {id: Select, BooleanAction: {binding: RightHand/Trigger}}
)");
        // As a child of the hand the ray turns with it, so Aim has just the hand to turn.
        ray = CreateObject("Ray", At("RightHand"))->Add<ObjectPointer>([this](ObjectPointer& pointer) {
            pointer.activationAction = At<BooleanAction>("PointerSwitch");
            pointer.selectionAction = At<BooleanAction>("Select");
        });
        Run(kFrame);
    }

    void Aim(Vec3 at) {
        const Vec3 hand = At("RightHand")->Position();
        Put(Hand::Right, hand, LookRotation(at - hand));
        Run(kFrame);
    }
    void Trigger(float value) {
        Controls(Hand::Right).trigger = value;
        Run(kFrame);
    }

    Ref<ObjectPointer> ray;
};

std::vector<std::string> Tags(const std::vector<PointerEventData>& events) {
    std::vector<std::string> tags;
    for (const PointerEventData& event : events) tags.push_back(event.hit ? event.hit->object->tag : "-");
    return tags;
}

TEST(Pointers, EntersExitsAndSelectsWhatTheRayIsOn) {
    Wall world;
    Recording activated{world.ray->Activated}, deactivated{world.ray->Deactivated};
    Recording entered{world.ray->Entered}, exited{world.ray->Exited}, selected{world.ray->Selected};
    world.Aim(world.At("Board")->Position());
    world.Trigger(1);
    world.Trigger(0);
    // The switch is still off, so neither aiming nor the trigger has raised anything.
    EXPECT_THAT(entered, IsEmpty());
    EXPECT_THAT(selected, IsEmpty());

    world.At<BooleanAction>("PointerSwitch")->Receive(true);
    world.Run(TestWorld::kFrame);
    EXPECT_THAT(activated, SizeIs(1));
    ASSERT_THAT(Tags(entered), ElementsAre("Reactor"));
    // This refers into the recording, so it is used before the next Aim adds an event and may move
    // the stored ones.
    const PointerHit& hit = *entered[0].hit;
    EXPECT_EQ(hit.object->name, "Board");
    EXPECT_EQ(hit.collider->GetObject().name, "Board");
    // The board's centre is at z = 3 and it is 0.1 thick, so its near face is at 2.95.
    EXPECT_NEAR(hit.point.z, 2.95f, 1e-3f);
    EXPECT_THAT(hit.normal, IsAt(0, 0, -1, 0.05f));
    EXPECT_NEAR(hit.distance, glm::distance(world.At("RightHand")->Position(), hit.point), 1e-3f);

    world.Aim(world.At("Bolt")->Position());
    EXPECT_THAT(Tags(exited), ElementsAre("Reactor"));
    EXPECT_THAT(Tags(entered), ElementsAre("Reactor", "Bolt"));
    // Selection comes with the press of the trigger, once, with what the ray is on.
    world.Trigger(1);
    world.Run(100ms);
    EXPECT_THAT(Tags(selected), ElementsAre("Bolt"));

    world.At<BooleanAction>("PointerSwitch")->Receive(false);
    // Switching off raises the exit at once, without another frame; a press after that selects
    // nothing.
    EXPECT_THAT(Tags(exited), ElementsAre("Reactor", "Bolt"));
    EXPECT_THAT(deactivated, SizeIs(1));
    world.Trigger(0);
    world.Trigger(1);
    EXPECT_THAT(selected, SizeIs(1));
}

/// A flat panel across the ray's way, as a UI canvas would be.
struct FlatPanel : PointerSurface {
    Ref<Object> object;
    float z = 2;
    std::vector<std::string> heard;

    std::optional<PointerHit> Raycast(const Ray& ray, float maxDistance) override {
        // Refusing rays that run along or away from the panel also keeps the division below from
        // being by zero.
        if (ray.direction.z <= 0) return std::nullopt;
        // The direction is normalized so that the result is a length: from z = 0.5 along (0, 0.6,
        // 0.8) it is 1.5 / 0.8 = 1.875. A panel behind the origin comes out negative.
        const float distance = (z - ray.origin.z) / Normalized(ray.direction).z;
        if (distance < 0 || distance > maxDistance) return std::nullopt;
        return PointerHit{.object = object,
                          .point = ray.origin + Normalized(ray.direction) * distance,
                          .normal = {0, 0, -1},
                          .distance = distance};
    }
    void OnPointerOver(const ObjectPointer&, const PointerHit&, bool pressed) override {
        const std::string line = pressed ? "pressed" : "over";
        // The call comes again while the ray stays, so equal neighbours are merged and the list
        // shows changes, not frames.
        if (heard.empty() || heard.back() != line) heard.push_back(line);
    }
    void OnPointerLeft(const ObjectPointer&) override { heard.push_back("left"); }
};

TEST(Pointers, AUiSurfaceInFrontOfAColliderTakesTheRay) {
    Wall world;
    FlatPanel canvas;
    canvas.object = world.CreateObject("Canvas");
    PointerSurfaces::Add(canvas);
    Recording entered{world.ray->Entered};
    world.Aim(world.At("Board")->Position());
    world.ray->Activate();
    world.Run(TestWorld::kFrame);
    ASSERT_THAT(entered, SizeIs(1));
    // The panel at z = 2 lies before the board's face at 2.95, so the nearer surface wins.
    EXPECT_EQ(entered[0].hit->object->name, "Canvas");
    EXPECT_NEAR(entered[0].hit->point.z, 2, 1e-4f);
    world.Trigger(1);
    world.Trigger(0);
    world.ray->Deactivate();
    EXPECT_THAT(canvas.heard, ElementsAre("over", "pressed", "over", "left"));
    // The canvas is a local object registered through a static call, so it is taken off before its
    // life ends.
    PointerSurfaces::Remove(canvas);
}

TEST(Pointers, AnUnknownBindingIsAContentFault) {
    TestWorld world;
    const auto faults = world.TryOpen(R"(
- {id: Switch, BooleanAction: {binding: RightHand/Elbow}}
)");
    EXPECT_THAT(faults, ElementsAre(HasSubstr("'RightHand/Elbow' names no input action")));
}

}  // namespace
}  // namespace tavik
