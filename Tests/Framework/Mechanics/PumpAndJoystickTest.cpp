/*
 * Checks components that turn hand movement into stroke counts and axis values. In the pump tests
 * a gripped wheel or plunger is driven to its limits, the scene routes the drive's limit events to
 * the pump handler, and recorders collect the strokes it reports. One test calls the limit methods
 * directly to get an exact order of arrivals. The stick tests tilt a knob or a joint and read the
 * axes once another frame has run. PumpRoom supplies the hand geometry, so movements can be given
 * in degrees.
 */
#include "Engine/Interaction/Drive.h"
#include "Framework/Runtime/Mechanics/Joysticks.h"
#include "Framework/Runtime/Mechanics/PumpingHandlers.h"
#include "Tests/Support/Trainee.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

// A pump wheel that turns a quarter round between its limits, a plunger, each with a gauge, and two control
// sticks standing up from a desk: one that follows its knob, one on a joint.
constexpr auto kPumpRoom = R"(
- id: Wheel
  at: [0, 1.2, 0.5]
  BoxCollider: {size: [0.3, 0.3, 0.05]}
  Interactable: ~
  RotaryDrive:
    axis: [0, 0, 1]
    limits: [0, 90]
    LowerLimitReached: [Wheel.OnCounterClockwiseLimitReached]
    UpperLimitReached: [Wheel.OnClockwiseLimitReached]
  CircularPumpinghandler: {progressCircle: Gauge, _requiredPumps: 4, _limit: Both, _debug: true}
- id: Plunger
  at: [0.6, 1.0, 0.5]
  BoxCollider: {size: [0.05, 0.05, 0.05]}
  Interactable: ~
  LinearDrive:
    axis: [0, 1, 0]
    limits: [0, 0.2]
    LowerLimitReached: [Plunger.OnLowerLimitReached]
    UpperLimitReached: [Plunger.OnUpperLimitReached]
  LinearPumpinghandler: {_requiredPumps: 2, _limit: UpperLimit}
- id: Gauge
  Canvas: ~
  children: [{id: Dial, Image: {fill: Radial}}, {id: Percent, Text: ~}]
  ProgressCircle: {_progressImage: Dial, _completionText: Percent}
- id: Stick
  at: [-0.6, 1.0, 0.4]
  rotate: [-90, 0, 0]
  JoystickTranformBased: {rotator: Rotator, lookAt: Knob, angularLimitX: 30, angularLimitZ: 30, resetDelay: 0.5}
  children: [{id: Rotator}]
- id: Knob
  at: [-0.6, 1.2, 0.4]
  SphereCollider: {radius: 0.03}
  Rigidbody: {isKinematic: true}
  Interactable: {Grabbed: [Stick.OnGrab], Ungrabbed: [Stick.OnUnGrab]}
- id: Lever
  at: [-1.0, 1.0, 0.4]
  JoystickJointBased: {rotator: LeverArm, joint: LeverArm, angularLimitX: 20, angularLimitZ: 10}
  children:
    - {id: LeverArm, ConfigurableJoint: ~}
)";

struct PumpRoom : TestWorld, Trainee {
    PumpRoom() : Trainee{static_cast<TestWorld&>(*this)} {
        Open(std::string{kRig} + kPumpRoom);
        Run(kFrame);
    }

    /// Turns the right hand round the wheel's axis, 5 degrees a frame.
    void TurnHand(float from, float to) {
        const Vec3 middle = At("Wheel")->Position();
        const float step = to > from ? 5.0f : -5.0f;
        for (float degrees = from; step > 0 ? degrees <= to : degrees >= to; degrees += step) {
            const float radians = glm::radians(degrees);
            Put(Hand::Right, middle + Vec3{std::cos(radians), std::sin(radians), 0} * 0.12f);
            Run(kFrame);
        }
    }
    /// The knob tilted away from the trainee by `forward` degrees and to the right by `right` degrees.
    Vec3 Knob(float forward, float right) const {
        const Vec3 pivot = At("Stick")->Position();
        // The stick is turned by -90 degrees about x, so its local z axis points up, and 0.2 along
        // it is the knob's resting place: Knob(0, 0) gives a height of 1.0 + 0.2 = 1.2. The
        // sideways turn applies first, then the forward tilt.
        const Quat tilt = Euler(forward, 0, 0) * Euler(0, right, 0);
        return pivot + At("Stick")->Rotation() * (tilt * Vec3{0, 0, 0.2f});
    }
};

TEST(PumpingHandlers, AWheelTurnedToAndFroCountsEachArrivalAtTheExpectedLimit) {
    PumpRoom world;
    const Ref<CircularPumpinghandler> pump = world.At<CircularPumpinghandler>("Wheel");
    Recording strokes{pump->OnPumpCompleted};
    Recording done{pump->OnRequiredPumpsCompleted};
    world.TurnHand(0, 0);
    world.Grip(Hand::Right, 1);
    // The first arrival at the clockwise limit comes before the expected counter-clockwise one.
    world.TurnHand(0, 100);
    EXPECT_THAT(strokes, IsEmpty());
    // Turning ten degrees past either limit makes certain that the drive reaches it. This way back
    // gives stroke 1 at the counter-clockwise limit and the next way gives stroke 2, so the gauge
    // aims at 2 / 4 = 0.5.
    world.TurnHand(100, -10);
    world.TurnHand(-10, 100);
    EXPECT_THAT(strokes, ElementsAre(1, 2));
    EXPECT_FLOAT_EQ(world.At<ProgressCircle>("Gauge")->TargetProgress(), 0.5f);
    world.TurnHand(100, -10);
    EXPECT_THAT(done, IsEmpty());
    world.TurnHand(-10, 100);
    EXPECT_THAT(strokes, ElementsAre(1, 2, 3, 4));
    // From then on, every frame.
    const size_t heard = done.size();
    EXPECT_GE(heard, 1u);
    world.Run(TestWorld::kFrame * 5);
    EXPECT_EQ(done.size(), heard + 5);
    EXPECT_THAT(world.errors, IsEmpty());
}

// Calling the limit methods without a drive fixes the order of arrivals. In `cwcc` with Clockwise,
// the first c is ignored because a w is expected before it, the w clears the way, the next c
// counts as 1, and the last c is ignored because no w came between.
TEST(PumpingHandlers, CountOnlyTheirOwnLimitAndOnlyOnceAtATime) {
    struct Case {
        CircularPumpinghandler::LimitToPump limit;
        std::string arrivals;  // c: clockwise, w: counter-clockwise
        std::vector<int> counts;
    };
    using enum CircularPumpinghandler::LimitToPump;
    const std::vector<Case> cases{
        {Both, "wcwc", {1, 2, 3, 4}},      {Clockwise, "wc", {1}}, {Clockwise, "cwcc", {1}},
        {CounterClockwise, "wcw", {1, 2}}, {Both, "ww", {1}},
    };
    for (const Case& c : cases) {
        TestWorld world;
        const Ref<CircularPumpinghandler> pump =
            world.CreateObject("Pump")->Add<CircularPumpinghandler>([&](auto& p) { p._limit = c.limit; });
        Recording strokes{pump->OnPumpCompleted};
        for (char arrival : c.arrivals) {
            arrival == 'c' ? pump->OnClockwiseLimitReached() : pump->OnCounterClockwiseLimitReached();
        }
        EXPECT_EQ(std::vector<int>(strokes.begin(), strokes.end()), c.counts) << c.arrivals;
    }
}

TEST(PumpingHandlers, APlungerPumpedUpAndDownCountsItsUpperArrivals) {
    PumpRoom world;
    const Ref<LinearPumpinghandler> pump = world.At<LinearPumpinghandler>("Plunger");
    Recording strokes{pump->OnPumpCompleted};
    Recording done{pump->OnRequiredPumpsCompleted};
    const Vec3 rest = world.At("Plunger")->Position();
    world.Move(Hand::Left, rest);
    world.Grip(Hand::Left, 1);
    // It starts at its lower limit, so the first way up is not yet a stroke.
    for (int stroke = 0; stroke < 3; ++stroke) {
        // The plunger's travel is 0.2, so the hand overshoots by 0.05 at both ends to be sure of
        // reaching each limit. Three ways up give two strokes, just the required number.
        world.Move(Hand::Left, rest + Vec3{0, 0.25f, 0}, 0.3s);
        world.Move(Hand::Left, rest - Vec3{0, 0.05f, 0}, 0.3s);
    }
    EXPECT_THAT(strokes, ElementsAre(1, 2));
    EXPECT_THAT(done, Not(IsEmpty()));
}

TEST(Joysticks, ATiltedStickReportsItsAxesInTenths) {
    PumpRoom world;
    const Ref<JoystickTranformBased> stick = world.At<JoystickTranformBased>("Stick");
    Recording changes{stick->ValueChanged};
    world.Move(Hand::Right, world.At("Knob")->Position());
    world.Grip(Hand::Right, 1);
    ASSERT_TRUE(stick->isGrabbed);

    struct Case {
        float forward, right;
        float vertical, horizontal;
    };
    // An axis is the tilt divided by the limit of 30, held between -1 and 1: 15 gives 0.5, and 45
    // gives 1 rather than 1.5. Tilting to the right gives a negative horizontal value, so -9 gives
    // 0.3.
    for (const Case& c : std::vector<Case>{{15, 0, 0.5f, 0},
                                           {45, 0, 1, 0},
                                           {-30, 0, -1, 0},
                                           {0, 15, 0, -0.5f},
                                           {0, -9, 0, 0.3f},
                                           {0, 0, 0, 0}}) {
        world.Move(Hand::Right, world.Knob(c.forward, c.right), 0.2s);
        world.Run(TestWorld::kFrame);
        EXPECT_FLOAT_EQ(stick->VerticalAxis, c.vertical) << c.forward << " " << c.right;
        EXPECT_FLOAT_EQ(stick->HorizontalAxis, c.horizontal) << c.forward << " " << c.right;
    }
    // The rotator never leans past its limit.
    world.Move(Hand::Right, world.Knob(60, 0), 0.2s);
    EXPECT_NEAR(EulerAngles(world.At("Rotator")->LocalRotation()).x, 30, 0.01f);
    ASSERT_THAT(changes, Not(IsEmpty()));
    // The tuple holds the horizontal axis first and the vertical one second.
    EXPECT_EQ(changes.back(), std::tuple(0.0f, 1.0f));
}

TEST(Joysticks, AReleasedStickReportsFallingValuesUntilItIsHome) {
    PumpRoom world;
    const Ref<JoystickTranformBased> stick = world.At<JoystickTranformBased>("Stick");
    const Vec3 home = world.At("Knob")->Position();
    world.Move(Hand::Right, home);
    world.Grip(Hand::Right, 1);
    world.Move(Hand::Right, world.Knob(30, 0), 0.3s);
    world.Run(TestWorld::kFrame);
    EXPECT_FLOAT_EQ(stick->VerticalAxis, 1);
    // Attached while the stick is held at full tilt, so the recording starts with the values that
    // follow the release and leaves out the rise to 1.
    Recording changes{stick->ValueChanged};
    world.Grip(Hand::Right, 0);
    world.Move(Hand::Right, {0, 1.4f, 0}, 0.1s);
    world.Run(1s);
    EXPECT_THAT(world.At("Knob")->Position(), IsNear(home, 1e-3f));
    // At least three reports show a gradual return rather than a jump from 1 to 0. The strict
    // decrease checked next also means that no value is reported twice.
    ASSERT_THAT(changes, SizeIs(testing::Ge(3u)));
    for (size_t i = 1; i < changes.size(); ++i)
        EXPECT_LT(std::get<1>(changes[i]), std::get<1>(changes[i - 1]));
    EXPECT_EQ(changes.back(), std::tuple(0.0f, 0.0f));
    EXPECT_FALSE(stick->isMoving);
    // Once home the stick falls silent: another second must add no report.
    const size_t heard = changes.size();
    world.Run(1s);
    EXPECT_EQ(changes.size(), heard);
}

// One setting can feed several limits of the joint: angularLimitX 20 becomes -20 and 20, and
// angularLimitZ 10 is used for both y and z.
TEST(Joysticks, AJointStickSetsItsJointsLimitsWhichHoldItsTilt) {
    PumpRoom world;
    const Ref<ConfigurableJoint> joint = world.At<ConfigurableJoint>("LeverArm");
    EXPECT_FLOAT_EQ(joint->lowAngularXLimit.limit, -20);
    EXPECT_FLOAT_EQ(joint->highAngularXLimit.limit, 20);
    EXPECT_FLOAT_EQ(joint->angularYLimit.limit, 10);
    EXPECT_FLOAT_EQ(joint->angularZLimit.limit, 10);

    const Ref<JoystickJointBased> lever = world.At<JoystickJointBased>("Lever");
    // This lever has no Interactable in the scene to report a grab, so the test does it before
    // reading the axes.
    lever->OnGrab();
    // To the nearest tenth either side of a quarter; past the joint's limit it holds at 1.
    world.At("LeverArm")->SetLocalRotation(Euler(4.9f, 0, 0));
    // 4.9 / 20 is 0.245 and rounds to 0.2, while 5.1 / 20 is 0.255 and rounds to 0.3.
    world.Run(TestWorld::kFrame);
    EXPECT_FLOAT_EQ(lever->VerticalAxis, 0.2f);
    world.At("LeverArm")->SetLocalRotation(Euler(5.1f, 0, 0));
    world.Run(TestWorld::kFrame);
    EXPECT_FLOAT_EQ(lever->VerticalAxis, 0.3f);
    world.At("LeverArm")->SetLocalRotation(Euler(35, 0, 0));
    world.Run(TestWorld::kFrame);
    EXPECT_FLOAT_EQ(lever->VerticalAxis, 1);
    EXPECT_NEAR(EulerAngles(world.At("LeverArm")->LocalRotation()).x, 20, 0.01f);
    EXPECT_FLOAT_EQ(JoystickBase::NormalizeAxis(5, -10, 10), 0.5f);
    EXPECT_FLOAT_EQ(JoystickBase::WrapAngle(350), -10);
}

}  // namespace
}  // namespace tavik
