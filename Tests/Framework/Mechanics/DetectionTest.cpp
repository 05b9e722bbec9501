#include "Engine/Interaction/Drive.h"
#include "Framework/Runtime/Mechanics/InteractableDetector.h"
#include "Framework/Runtime/Mechanics/ItemSpawner.h"
#include "Framework/Runtime/Mechanics/OutOfReachTrigger.h"
#include "Framework/Runtime/Mechanics/SnapAttach.h"
#include "Tests/Support/Trainee.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

// Two gauges on a bench, a check zone beside it and a wrong one above it, a pit below a grating that is out
// of reach, a rack that hands out gloves, and a drawer with a place for each hand.
constexpr auto kBench = R"(
- {id: Floor, BoxCollider: {size: [10, 0.2, 10], center: [0, -0.1, 0]}}
- {id: Bench, at: [0, 0.8, 0.5], BoxCollider: {size: [1.2, 0.04, 0.6]}}
- {id: Gauge, at: [0, 0.85, 0.5], BoxCollider: {size: [0.06, 0.06, 0.06]}, Rigidbody: ~, Interactable: ~,
   BaseInteractable: ~}
- {id: Meter, at: [0.2, 0.85, 0.5], BoxCollider: {size: [0.06, 0.06, 0.06]}, Rigidbody: ~, Interactable: ~,
   BaseInteractable: ~}
- {id: Check, at: [0.1, 0.85, 0.5], BoxCollider: {isTrigger: true, size: [0.5, 0.1, 0.3]},
   InteractableDetector: {_itemToDetect: Gauge}}
- {id: Wrong, at: [-0.4, 1.3, 0.5], BoxCollider: {isTrigger: true, size: [0.3, 0.3, 0.3]},
   InteractableDetector: {_itemToDetect: Gauge, _goodZone: false}}
- {id: Grating, at: [2, 0.45, 0], BoxCollider: {size: [1, 0.1, 1]}}
- {id: Pit, at: [2, 0.7, 0], BoxCollider: {isTrigger: true, size: [1, 0.4, 1]}, OutOfReachTrigger: ~}
- {id: Rack, at: [-0.6, 0.85, 0.5], ItemSpawner: {spawnPoint: Rack, Item: glove, levelItem: Glove}}
- {id: Glove, at: [-0.6, 0.85, 0.5], BoxCollider: {size: [0.08, 0.03, 0.12]}, Rigidbody: {isKinematic: true},
   Interactable: ~}
- id: Drawer
  at: [0.6, 0.9, 0.4]
  BoxCollider: {size: [0.2, 0.05, 0.05]}
  Interactable: ~
  LinearDrive: {axis: [0, 0, -1], limits: [0, 0.4]}
  SnapAttach: {SnapAttachTransform_LeftHand: Drawer, SnapAttachTransform_RightHand: Drawer, grabDistance: 0.1}
)";

struct Workbench : TestWorld, Trainee {
    Workbench() : Trainee{static_cast<TestWorld&>(*this)} {
        // What the rack hands out.
        folder.Write("glove.yaml", R"(
id: Glove
BoxCollider: {size: [0.08, 0.03, 0.12]}
Rigidbody: {isKinematic: true}
Interactable: ~
)");
        Open(std::string{kRig} + kBench);
        Run(1s);
    }

    Ref<BaseInteractable> Item(std::string_view id) const { return At<BaseInteractable>(id); }
    void PickUp(std::string_view id, Hand hand = Hand::Right) {
        Move(hand, At(id)->Position());
        Grip(hand, 1);
    }
};

TEST(InteractableDetector, ReportsTheExpectedItemAndLetsItGoALittleAfterItLeft) {
    Workbench world;
    const Ref<InteractableDetector> check = world.At<InteractableDetector>("Check");
    // It lies in the zone from the start.
    EXPECT_EQ(check->DetectedItem(), world.Item("Gauge"));

    world.PickUp("Gauge");
    world.Put(Hand::Right, {0.1f, 1.2f, 0.2f});
    world.Run(TestWorld::kFrame);
    EXPECT_EQ(check->DetectedItem(), world.Item("Gauge"));
    const Seconds left = world.Now();
    ASSERT_TRUE(world.RunUntil([&] { return !check->DetectedItem(); }, 1s));
    EXPECT_NEAR((world.Now() - left).count(), 0.3, 0.05);

    // The wrong zone reports it, and says so; the right one says it is right.
    Recording wrong{world.At<InteractableDetector>("Wrong")->ItemDetectedEvent};
    world.Move(Hand::Right, world.At("Wrong")->Position());
    ASSERT_THAT(wrong, SizeIs(1));
    EXPECT_EQ(std::get<1>(wrong[0]).DetectedItem, world.Item("Gauge"));
    EXPECT_FALSE(std::get<1>(wrong[0]).GoodLocation);
    Recording right{check->ItemDetectedEvent};
    world.Move(Hand::Right, world.At("Check")->Position());
    ASSERT_THAT(right, SizeIs(1));
    EXPECT_EQ(std::get<0>(right[0]), check);
    EXPECT_TRUE(std::get<1>(right[0]).GoodLocation);
}

TEST(InteractableDetector, WhenItMustBeHeldIgnoresItLooseAndTakesOneItemAtATime) {
    Workbench world;
    const Ref<InteractableDetector> check = world.At<InteractableDetector>("Check");
    check->SetItemMustBeGrabbed(true);
    check->Exit();
    world.Run(200ms);
    EXPECT_FALSE(check->DetectedItem());

    // Held in the zone it counts, as it stays there.
    Recording detected{check->ItemDetectedEvent};
    world.PickUp("Gauge");
    world.Run(100ms);
    ASSERT_THAT(detected, Not(IsEmpty()));
    EXPECT_EQ(check->DetectedItem(), world.Item("Gauge"));

    // Either of two expected items, but not the second while the first is still there.
    check->SetItemsToDetect({world.Item("Gauge"), world.Item("Meter")});
    const size_t before = detected.size();
    world.PickUp("Meter", Hand::Left);
    world.Run(100ms);
    EXPECT_EQ(check->DetectedItem(), world.Item("Gauge"));
    EXPECT_EQ(detected.size(), before);
}

TEST(ItemSpawner, HandsOutAFreshItemSomeSecondsAfterEachIsTaken) {
    Workbench world;
    world.PickUp("Glove");
    const Seconds taken = world.Now();
    world.Grip(Hand::Right, 0);
    world.Grip(Hand::Right, 1);  // The same glove again, within the wait.
    world.Move(Hand::Right, {-0.6f, 1.3f, 0.2f}, 0.2s);
    auto gloves = [&] { return world.FindAll<Interactable>().size() - 3; };
    ASSERT_EQ(gloves(), 1u);
    ASSERT_TRUE(world.RunUntil([&] { return gloves() == 2; }, 5s));
    EXPECT_NEAR((world.Now() - taken).count(), 3.0, 0.05);
    const Ref<Object> fresh = world.At<ItemSpawner>("Rack")->levelItem;
    EXPECT_THAT(fresh->Position(), IsAt(-0.6f, 0.85f, 0.5f));
    EXPECT_EQ(fresh->Parent(), world.At("Rack"));
    world.Run(4s);
    EXPECT_EQ(gloves(), 2u);
}

TEST(OutOfReachTrigger, SendsBackALooseItemThatFallsInButNotAHeldOne) {
    Workbench world;
    world.PickUp("Meter");
    world.Move(Hand::Right, {1.7f, 0.7f, 0.2f});
    world.Run(1s);
    EXPECT_THAT(world.At("Meter")->Position(), IsAt(1.7f, 0.7f, 0.2f, 0.05f));

    world.Move(Hand::Right, {1.7f, 1.2f, 0.2f});
    world.Grip(Hand::Right, 0);
    world.Run(3s);
    EXPECT_THAT(world.At("Meter")->Position(), IsAt(0.2f, 0.85f, 0.5f, 0.01f));
}

TEST(SnapAttach, AHandPulledTooFarFromItsPlaceLetsGo) {
    Workbench world;
    const Ref<Interactable> drawer = world.At<Interactable>("Drawer");
    const Vec3 closed = world.At("Drawer")->Position();
    world.Move(Hand::Left, closed);
    world.Grip(Hand::Left, 1);
    ASSERT_TRUE(drawer->IsGrabbed());
    // Along the drawer's line the hand keeps it; 0.15 off to the side it lets go.
    world.Move(Hand::Left, closed + Vec3{0, 0, -0.2f});
    EXPECT_TRUE(drawer->IsGrabbed());
    world.Move(Hand::Left, closed + Vec3{0.09f, 0, -0.2f}, 0.2s);
    EXPECT_TRUE(drawer->IsGrabbed());
    world.Move(Hand::Left, closed + Vec3{0.15f, 0, -0.2f}, 0.2s);
    EXPECT_FALSE(drawer->IsGrabbed());
    EXPECT_EQ(world.At<SnapAttach>("Drawer")->handController, world.At<Interactor>("LeftHand"));
}

}  // namespace
}  // namespace tavik
