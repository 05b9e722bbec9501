/*
 * Follows things in and out of trigger volumes and checks what is tracked and what is reported.
 * Place moves a bracket without a hand, while the Trainee methods carry it or bring in the hand
 * itself; the tests then read Data and the recorded events. TriggerHandler reports an item once
 * when it enters and again when its last collider is gone. TableTrigger tracks what is inside too,
 * but holds its report back until the item is unheld and slow enough.
 */
#include "Engine/Physics/Rigidbody.h"
#include "Framework/Runtime/Mechanics/TableTrigger.h"
#include "Tests/Support/Trainee.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

// A parts bin with a watched opening on a child, a table top that takes things put down on it, and a
// bracket with two colliders.
constexpr auto kBay = R"(
- {id: Floor, BoxCollider: {size: [10, 0.2, 10], center: [0, -0.1, 0]}}
- id: Bin
  at: [-0.5, 1.0, 0.5]
  TriggerHandler: {_autoFetchTriggersInChildren: true, _scaleFactor: [2, 3, 1]}
  children:
    - {id: Opening, BoxCollider: {isTrigger: true, size: [0.3, 0.3, 0.3]}}
    - {id: Lip, at: [0, 0.3, 0], SphereCollider: {isTrigger: true, radius: 0.1}}
- {id: Table, at: [0.5, 0.8, 0.5], BoxCollider: {size: [0.6, 0.04, 0.6]}}
- id: Top
  at: [0.5, 0.9, 0.5]
  BoxCollider: {isTrigger: true, size: [0.5, 0.16, 0.5]}
  TableTrigger: ~
  MeshRenderer: {model: {shapes: [{box: [0.5, 0.01, 0.5]}]}}
- id: Bracket
  at: [0, 0.86, 0]
  Rigidbody: {isKinematic: true}
  Interactable: ~
  BaseInteractable: {_doReset: false}
  children:
    - {id: Left, at: [-0.06, 0, 0], BoxCollider: {size: [0.04, 0.04, 0.04]}}
    - {id: Right, at: [0.06, 0, 0], BoxCollider: {size: [0.04, 0.04, 0.04]}}
)";

struct Bay : TestWorld, Trainee {
    Bay() : Trainee{static_cast<TestWorld&>(*this)} {
        Open(std::string{kRig} + kBay);
        Run(200ms);
    }

    Ref<TriggerHandler> Bin() const { return At<TriggerHandler>("Bin"); }
    Ref<TableTrigger> Top() const { return At<TableTrigger>("Top"); }
    Ref<BaseInteractable> Bracket() const { return At<BaseInteractable>("Bracket"); }
    /// Puts the bracket somewhere by hand-free means, as a conveyor or a fall would.
    void Place(Vec3 point) {
        At("Bracket")->SetPosition(point);
        // The physics has to step before the triggers notice the new overlaps, so a caller can
        // read events as soon as this returns.
        Run(kFrame * 2);
    }
};

TEST(TriggerHandler, AnItemWithTwoCollidersEntersOnceAndLeavesWhenBothHaveLeft) {
    Bay world;
    const Ref<TriggerHandler> bin = world.Bin();
    Recording entered{bin->EnteredEvent}, exited{bin->ExitEvent};
    // The opening's edge is at x = -0.35: first both colliders are inside, then only the left one.
    world.Place({-0.5f, 1.0f, 0.5f});
    ASSERT_THAT(entered, SizeIs(1));
    EXPECT_EQ(entered[0].Item, world.Bracket());
    EXPECT_EQ(entered[0].TriggerHandler, bin);
    ASSERT_THAT(bin->Data(), SizeIs(1));
    EXPECT_THAT(bin->Data()[0].Colliders, SizeIs(2));

    // Left is now centred at -0.41 and still inside, while Right spans -0.31 to -0.27 and is out.
    // One remaining collider keeps the item entered.
    world.Place({-0.35f, 1.0f, 0.5f});
    EXPECT_THAT(bin->Data()[0].Colliders, SizeIs(1));
    EXPECT_THAT(exited, IsEmpty());
    EXPECT_TRUE(bin->HasEntered(world.Bracket(), {}));
    const std::vector<Ref<TriggerHandler>> handlers{world.Top(), bin};
    // One handler that holds the item is enough; the table top alone, which does not, gives false.
    EXPECT_TRUE(TriggerHandlerExtentions::HasEnteredAny(handlers, world.Bracket(), {}));
    EXPECT_FALSE(TriggerHandlerExtentions::HasEnteredAny(std::vector{handlers[0]}, world.Bracket(), {}));
    // With the other arguments empty this asks about one collider, which has left although its
    // item has not.
    EXPECT_FALSE(bin->HasEntered({}, {}, world.At<Collider>("Right")));

    world.Place({0, 0.86f, 0});
    ASSERT_THAT(exited, SizeIs(1));
    EXPECT_EQ(exited[0].Item, world.Bracket());
    EXPECT_THAT(bin->Data(), IsEmpty());
    // The opening on a child reached it through a relay that it added there.
    EXPECT_TRUE(world.At("Opening")->Get<Helpers::TriggerEventHandler>());
}

TEST(TriggerHandler, AHandIsTrackedAndReported) {
    Bay world;
    Recording entered{world.Bin()->EnteredEvent}, exited{world.Bin()->ExitEvent};
    world.Move(Hand::Right, world.At("Opening")->Position());
    ASSERT_THAT(entered, SizeIs(1));
    EXPECT_EQ(entered[0].Hand, world.At<Interactor>("RightHand"));
    world.Move(Hand::Right, {0, 1.5f, -0.5f});
    EXPECT_THAT(exited, SizeIs(1));
}

TEST(TriggerHandler, ForgetsQuietlyAfterClearingAndWhenADisabledColliderIsLeftBehind) {
    Bay world;
    const Ref<TriggerHandler> bin = world.Bin();
    Recording exited{bin->ExitEvent};
    world.Place({-0.5f, 1.0f, 0.5f});
    // Clearing forgets the bracket without an event, so its later departure has nothing to end.
    // The single exit counted at the end of the test therefore belongs to the second visit.
    bin->ClearColliders();
    world.Place({0, 0.86f, 0});
    EXPECT_THAT(exited, IsEmpty());

    // Back in; one collider is switched off inside, and the other leaves: that is the whole bracket gone.
    world.Place({-0.5f, 1.0f, 0.5f});
    world.At<Collider>("Left")->SetEnabled(false);
    world.Place({0, 0.86f, 0});
    EXPECT_THAT(exited, SizeIs(1));
    EXPECT_THAT(bin->Data(), IsEmpty());
}

TEST(TriggerHandler, ScalesItsTriggersByTheirKindAndRestoresThem) {
    Bay world;
    const Ref<TriggerHandler> bin = world.Bin();
    bin->ScaleColliders();
    // The box takes the factors 2, 3 and 1 axis by axis, so 0.3 becomes 0.6, 0.9 and 0.3. The
    // sphere has just one radius and takes the first factor, 0.1 * 2 = 0.2, not the largest.
    EXPECT_THAT(world.At<BoxCollider>("Opening")->size, IsAt(0.6f, 0.9f, 0.3f));
    EXPECT_FLOAT_EQ(world.At<SphereCollider>("Lip")->radius, 0.2f);
    bin->RestoreOriginalColliderSize();
    EXPECT_THAT(world.At<BoxCollider>("Opening")->size, IsAt(0.3f, 0.3f, 0.3f));
    EXPECT_FLOAT_EQ(world.At<SphereCollider>("Lip")->radius, 0.1f);
}

TEST(TableTrigger, AcceptsAnItemOnlyOnceItLiesStillAndUnheld) {
    Bay world;
    const Ref<TableTrigger> top = world.Top();
    Recording entered{top->EnteredEvent}, exited{top->ExitEvent};
    EXPECT_FALSE(world.At<MeshRenderer>("Top")->IsEnabled());

    // A hand is tracked but never accepted, and leaving raises nothing.
    world.Move(Hand::Right, world.At("Top")->Position());
    EXPECT_THAT(top->Data(), SizeIs(1));
    world.Move(Hand::Right, {0, 1.5f, -0.3f});
    EXPECT_THAT(top->Data(), IsEmpty());

    // Carried onto the table: not while held; in the frame it is let go at rest.
    world.Move(Hand::Right, world.At("Bracket")->Position());
    world.Grip(Hand::Right, 1);
    world.Move(Hand::Right, world.At("Top")->Position());
    world.Run(200ms);
    // This also covers the hand that came and went before: it was in Data, yet raised no entry.
    EXPECT_THAT(entered, IsEmpty());
    world.Grip(Hand::Right, 0);
    ASSERT_THAT(entered, SizeIs(1));
    EXPECT_EQ(entered[0].Item, world.Bracket());
    EXPECT_THAT(exited, IsEmpty());
}

TEST(TableTrigger, WaitsForASlidingItemToSlowDown) {
    Bay world;
    const Ref<TableTrigger> top = world.Top();
    Recording entered{top->EnteredEvent};
    const Ref<Rigidbody> body = world.At<Rigidbody>("Bracket");
    // Gravity goes off before the body becomes dynamic, so it slides level and neither drops out
    // of the trigger nor gains speed by falling.
    body->useGravity = false;
    body->SetKinematic(false);
    body->SetVelocity({0.1f, 0, 0});
    world.At("Bracket")->SetPosition({0.35f, 0.9f, 0.5f});
    for (int frame = 0; frame < 10; ++frame) {
        // Set again every frame to hold the speed. In ten frames the bracket moves about 2 cm,
        // from 0.35 to 0.37, within the top's span of 0.25 to 0.75, so it is the speed alone that
        // delays the entry.
        body->SetVelocity({0.1f, 0, 0});
        world.Run(TestWorld::kFrame);
    }
    EXPECT_THAT(entered, IsEmpty());
    // Half the speed is accepted within a frame, so the limit lies between this value and the 0.1
    // that was refused.
    body->SetVelocity({0.05f, 0, 0});
    world.Run(TestWorld::kFrame);
    EXPECT_THAT(entered, SizeIs(1));
}

TEST(TableTrigger, MarksItsPlaceWhilePulsingAndHidesItAfter) {
    Bay world;
    const Ref<TableTrigger> top = world.Top();
    top->ShowRenderers(true);
    EXPECT_TRUE(world.At<MeshRenderer>("Top")->IsEnabled());
    top->StopPulse();
    EXPECT_FALSE(world.At<MeshRenderer>("Top")->IsEnabled());
    // NaN does not equal itself, so such a vector cannot be found with ==. It counts as NaN only
    // when all three components are; one ordinary number among them gives false.
    EXPECT_TRUE(TableTrigger::IsVectorNaN(Vec3{NAN}));
    EXPECT_FALSE(TableTrigger::IsVectorNaN({NAN, 0, NAN}));
}

}  // namespace
}  // namespace tavik
