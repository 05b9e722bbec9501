/*
 * Simulates a bench with two nails, a hammer, a lever and a delayed switch, and checks how they
 * respond to a virtual hand or to direct calls. Joinery's constructor opens the scene and attaches
 * its recorders before time runs, so the nails' first reports are not lost. The hammer test
 * follows the path from TakeHammer and Swing through physics contact to the nail's events and
 * height. Tests that need exact impulses call Hit themselves. A fresh Joinery for every test or
 * case keeps a nail's depth from carrying over.
 */
#include <cmath>

#include "Engine/Physics/Rigidbody.h"
#include "Framework/Runtime/Mechanics/BooleanActionActivator.h"
#include "Framework/Runtime/Mechanics/CustomBoxCollider.h"
#include "Framework/Runtime/Mechanics/HammerAndNail.h"
#include "Tests/Support/Trainee.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

// A plank on trestles, an upright nail just above it and one that leans 12 degrees, a hammer lying beside
// them, and a lever with a contact.
constexpr auto kJoinery = R"(
- {id: Floor, BoxCollider: {size: [10, 0.2, 10], center: [0, -0.1, 0]}}
- {id: Plank, at: [0, 0.8, 0.5], BoxCollider: {size: [1.0, 0.04, 0.3]}, ForceAffected: {surfaceNormal: Plank}}
- id: Nail
  at: [0, 0.87, 0.5]
  BoxCollider: {size: [0.01, 0.08, 0.01]}
  Rigidbody: {mass: 0.01}
  Interactable: ~
  ForceTaker: {itemDirection: Point, StartNail: NailHead, EndNail: Home,
               HitSound: [shared/sounds/click, shared/sounds/placement]}
  children:
    - {id: Point, rotate: [180, 0, 0]}
    - {id: NailHead, at: [0, 0.04, 0]}
    - {id: Home, at: [0, -0.01, 0]}
- id: Bent
  at: [0.3, 0.87, 0.5]
  rotate: [0, 0, 12]
  BoxCollider: {size: [0.01, 0.08, 0.01]}
  Rigidbody: {mass: 0.01}
  Interactable: ~
  ForceTaker: {itemDirection: BentPoint, StartNail: BentPoint, EndNail: BentPoint}
  children: [{id: BentPoint, rotate: [180, 0, 0]}]
- id: Hammer
  at: [-0.3, 0.84, 0.5]
  Rigidbody: ~
  Interactable: ~
  ForceGiver: ~
  children:
    - {id: Handle, BoxCollider: {size: [0.03, 0.03, 0.3]}}
    - {id: Striker, at: [0, 0, 0.17], BoxCollider: {isTrigger: true, size: [0.03, 0.03, 0.04]}}
- {id: Lever, at: [1, 1, 0.5], BoxCollider: {isTrigger: true, size: [0.05, 0.2, 0.05]}, CustomBoxCollider: ~}
- {id: Pointer, BooleanAction: ~, BooleanActionActivator: {delay: 1500}}
)";

// TestWorld is the first base so that it is fully constructed before Trainee receives a reference
// to it.
struct Joinery : TestWorld, Trainee {
    Joinery() : Trainee{static_cast<TestWorld&>(*this)} {
        Open(std::string{kRig} + kJoinery);
        // The nails exist only after Open and report during Run, so both recorders have to be
        // attached between the two calls.
        ready.emplace(Nail()->OnReady);
        unready.emplace(Bent()->OnUnReady);
        Run(500ms);
    }

    Ref<ForceTaker> Nail() const { return At<ForceTaker>("Nail"); }
    Ref<ForceTaker> Bent() const { return At<ForceTaker>("Bent"); }
    float Height() const { return At("Nail")->Position().y; }

    /// Picks up the hammer by its handle and holds its striker a hand's breadth above the nail's head.
    void TakeHammer() {
        Move(Hand::Right, At("Hammer")->Position());
        Grip(Hand::Right, 1);
        Move(Hand::Right, At("Hammer")->Position() + Vec3{0, 0.3f, 0});
        // Measured after the lift, with the hammer already held, so it reflects the actual grip.
        // It is a world-space difference and stays valid only while the hand does not turn.
        offset_ = At("Striker")->Position() - At("RightHand")->Position();
        Move(Hand::Right, Above(0.1f));
    }
    /// Swings the striker down through the nail's head in a tenth of a second and back up slowly.
    void Swing() {
        // Both ends are fixed before the blow, so a sinking nail does not shift them. The path is
        // 0.13 m in a tenth of a second, hence the 1.3 m/s that the impulses are compared with.
        const Vec3 top = Above(0.1f), bottom = Above(-0.03f);
        for (int frame = 1; frame <= 5; ++frame) {
            Put(Hand::Right, Lerp(top, bottom, frame / 5.0f));
            Run(TestWorld::kFrame);
        }
        // The slow return outlasts the half second in which a nail ignores another contact, so the
        // next swing counts again.
        Move(Hand::Right, top, 0.6s);
    }

    std::optional<Recording<bool>> ready, unready;

private:
    /// Where the hand is when the striker is this far above the nail's head.
    Vec3 Above(float height) const {
        // Subtracting the offset turns a wanted striker position into a hand position. The striker
        // is 0.03 thick, so 0.015 of the 0.02 is its half height and the rest is a small gap.
        return At("NailHead")->Position() + Vec3{0, height + 0.02f, 0} - offset_;
    }
    Vec3 offset_{0};
};

TEST(HammerAndNail, ANailSetUprightStandsReadyAndOneSetAskewDoesNot) {
    Joinery world;
    EXPECT_THAT(*world.ready, SizeIs(1));
    EXPECT_TRUE(world.Nail()->isOnValidSurface);
    EXPECT_TRUE(world.At<Rigidbody>("Nail")->isKinematic);
    EXPECT_THAT(world.At("Point")->Up(), IsAt(0, -1, 0));

    EXPECT_THAT(*world.unready, Not(IsEmpty()));
    EXPECT_FALSE(world.Bent()->isOnValidSurface);
    EXPECT_FALSE(world.At<Rigidbody>("Bent")->isKinematic);
}

TEST(HammerAndNail, HammerBlowsDriveTheNailHomeBySpeedAndThenItIsFixed) {
    Joinery world;
    const Ref<ForceTaker> nail = world.Nail();
    // Low enough for a few swings: at 1.3 each the sums run 1.3, 2.6, 3.9 and 5.2, so the fourth
    // blow would finish it. The bound of eight swings ends the loop if it never does.
    nail->forceRequired = 4;
    Recording hits{nail->OnHit};
    Recording finished{nail->OnFinish};
    const float start = world.Height();
    world.TakeHammer();
    for (int swing = 0; swing < 8 && finished.empty(); ++swing) world.Swing();

    ASSERT_THAT(finished, SizeIs(1));
    ASSERT_GE(hits.size(), 2u);
    float sum = 0;
    for (float impulse : hits) {
        // Swung at about 1.3 m/s.
        EXPECT_NEAR(impulse, 1.3f, 0.4f);
        sum += impulse;
    }
    const float before = sum - hits.back();
    // The last blow is not cut to the force that was left, so the depth follows the full sum while
    // forceAccumulated stops at 4. A sum of 5.2 would sink the nail 0.065, past the 0.05 between
    // NailHead and Home.
    EXPECT_NEAR(start - world.Height(), sum * 0.05f / 4, 1e-4f);
    EXPECT_LE(before, 4);
    EXPECT_GT(sum, 4);
    EXPECT_FLOAT_EQ(nail->forceAccumulated, 4);

    // Done: it takes no more blows, and no hand can pull it out.
    const size_t counted = hits.size();
    world.Swing();
    EXPECT_THAT(hits, SizeIs(counted));
    world.Grip(Hand::Right, 0);
    world.Move(Hand::Left, world.At("Nail")->Position());
    world.Grip(Hand::Left, 1);
    EXPECT_FALSE(world.At<Interactable>("Nail")->IsGrabbed());
}

// forceRequired is not set here, and the expected shares work out with 25: two blows of 10 give 20
// / 25 = 0.8, and a third gives 30 / 25 = 1.2.
TEST(HammerAndNail, EachCountedBlowDrivesItsShareAndTheLastMayOvershoot) {
    struct Case {
        std::vector<float> blows;
        float travelled;  // of the whole travel
        bool done;
    };
    const std::vector<Case> cases{
        {{10, 10, 10}, 1.2f, true},
        {{10, 10}, 0.8f, false},
        // Exactly the force required: home but not finished, until the next blow, which moves it no further.
        {{12.5f, 12.5f}, 1.0f, false},
        {{12.5f, 12.5f, 1}, 1.0f, true},
    };
    for (const Case& c : cases) {
        Joinery world;
        const Ref<ForceTaker> nail = world.Nail();
        const float start = world.Height();
        for (float blow : c.blows) {
            nail->Hit(blow);
            // Waits out the half second after a counted blow; otherwise the next one would be
            // ignored.
            world.Run(600ms);
        }
        EXPECT_NEAR((start - world.Height()) / 0.05f, c.travelled, 1e-4f);
        EXPECT_FALSE(std::isnan(world.Height()));
        EXPECT_EQ(nail->isDone, c.done);
        EXPECT_LE(nail->forceAccumulated, 25);
    }
}

TEST(HammerAndNail, ABlowSoundsAndASecondContactWithinHalfASecondIsIgnored) {
    Joinery world;
    const Ref<ForceTaker> nail = world.Nail();
    Recording hits{nail->OnHit};
    nail->Hit(5);
    // Each counted blow sounds.
    EXPECT_TRUE(nail->audioSource->IsPlaying());
    EXPECT_THAT(nail->HitSound, Contains(nail->audioSource->clip));
    world.Run(400ms);
    // This contact comes 400 ms after the first and is dropped. The next one counts at 600 ms, so
    // a dropped contact does not restart the wait.
    nail->Hit(5);
    world.Run(200ms);
    nail->Hit(5);
    EXPECT_THAT(hits, ElementsAre(5, 5));
    EXPECT_FLOAT_EQ(nail->forceAccumulated, 10);
}

TEST(HammerAndNail, PickingUpAStandingNailStartsItAfresh) {
    Joinery world;
    const Ref<ForceTaker> nail = world.Nail();
    nail->Hit(10);
    Recording unready{nail->OnUnReady};
    world.Move(Hand::Left, world.At("Nail")->Position());
    // Grabbing is what resets the nail: the accumulated 10 returns to 0 and the whole 0.05 has to
    // be travelled again.
    world.Grip(Hand::Left, 1);
    ASSERT_TRUE(world.At<Interactable>("Nail")->IsGrabbed());
    EXPECT_THAT(unready, SizeIs(1));
    EXPECT_FLOAT_EQ(nail->forceAccumulated, 0);
    EXPECT_FLOAT_EQ(nail->distanceLeft, nail->distanceToTravel);
    EXPECT_NEAR(nail->distanceToTravel, 0.05f, 1e-5f);
}

TEST(CustomBoxCollider, AnythingThatTouchesTheLeverIsReported) {
    Joinery world;
    Recording touched{CustomBoxCollider::OnLeverTouched()};
    Recording entered{world.At<CustomBoxCollider>("Lever")->_OnTriggerEnter};
    Recording exited{world.At<CustomBoxCollider>("Lever")->_OnTriggerExit};
    world.Move(Hand::Left, world.At("Lever")->Position());
    world.Move(Hand::Left, {0, 1.4f, 0});
    ASSERT_THAT(touched, SizeIs(1));
    EXPECT_EQ(touched[0], world.At("Lever"));
    EXPECT_THAT(entered, SizeIs(1));
    EXPECT_THAT(exited, SizeIs(1));
}

TEST(BooleanActionActivator, SwitchesItsActionOnAfterTheDelay) {
    Joinery world;
    const Ref<BooleanAction> pointer = world.At<BooleanAction>("Pointer");
    // The constructor has already run 500 ms, so this reaches 1400 ms, short of the 1500 ms delay,
    // and the next step reaches 1600 ms.
    world.Run(900ms);
    EXPECT_FALSE(pointer->IsActivated());
    world.Run(200ms);
    EXPECT_TRUE(pointer->IsActivated());
}

}  // namespace
}  // namespace tavik
