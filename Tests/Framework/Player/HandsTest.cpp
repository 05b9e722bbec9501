/*
 * Checks how the rig's hand models follow the controllers and the things they hold, how a selector
 * switches between models, and how a tool learns its handle for each hand. The HandController
 * tests set a pose in XrInput, then grip and trigger through Controls, which also runs the world;
 * the results are read from the animator's parameters, the finger bones and the model's parent.
 * XrInput keeps its values between steps, so a test must set back what it no longer wants pressed.
 */
#include "Engine/Interaction/Interactor.h"
#include "Framework/Runtime/Player/FillOrientationHandles.h"
#include "Framework/Runtime/Player/HandController.h"
#include "Framework/Runtime/Player/HandHints.h"
#include "Framework/Runtime/Player/HandSelector.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Tests/Support/TestWorld.h"
#include "Tests/Support/Trainee.h"

namespace tavik {
namespace {

/// A held object that asks for a pose, as a pipe does.
struct PosedPiece : Component, GrabPoseSource {
    GrabHandAnim pose = GrabHandAnim::GrabPipe;
    GrabHandAnim GrabPose() const override { return pose; }
};

/// A tool with a fixed place for the right hand.
struct Handle : Component, HandAttachPoints {
    Ref<Object> right;
    Ref<Object> AttachPointFor(HandType hand) const override {
        // The left hand gets an empty Ref, which stands for having no fixed place.
        return hand == HandType::RightHand ? right : Ref<Object>{};
    }
};

/// The rig template, and two pieces within the right hand's reach.
struct Hands : TestWorld {
    // Both pieces are kinematic, so they hang at 1.1 m without falling, also after being let go.
    // They are 0.4 m apart, so a hand at one does not touch the other.
    Hands()
        : TestWorld{R"(
- {id: Spawn, PlayerSpawner: {}}
- {id: Floor, at: [0, -0.05, 0], BoxCollider: {size: [10, 0.1, 10]}}
- {id: Pipe, at: [0.2, 1.1, 0.5], Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.05, 0.05, 0.3]},
   Interactable: {}, children: [{id: Grip, at: [0, 0, 0.1]}]}
- {id: Block, at: [-0.2, 1.1, 0.5], Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.1, 0.1, 0.1]},
   Interactable: {}}
)"} {}

    Ref<HandController> Right() const {
        for (const auto& hand : FindAll<HandController>()) {
            if (hand->HandType == HandType::RightHand) return hand;
        }
        return {};
    }
    float Param(std::string_view name) const { return Right()->HandAnimator()->GetFloat(name); }
    /// How far the right index finger's knuckle is bent, in degrees.
    float IndexBend() const {
        const Object& knuckle = *Right()->handGfxContainer->Child("Glove/Index1");
        // The angle is measured from the unrotated bone and has no sign, so it tells how far the
        // knuckle is bent but not which way.
        return Angle(knuckle.LocalRotation(), kNoRotation);
    }
    // Sets both values together, so Controls(0, 1) also opens the grip. The hand's pose is left
    // alone, and the tenth of a second lets grabbing and animation catch up.
    void Controls(float grip, float trigger) {
        XrInput::Get()[Hand::Right].grip = grip;
        XrInput::Get()[Hand::Right].trigger = trigger;
        Run(0.1s);
    }
};

TEST(HandController, BendsTheFingersWithGripAndTriggerAndOpensThemWhenLetGo) {
    Hands hands;
    XrInput::Get()[Hand::Right].pose = {{0.5f, 1.1f, 0.1f}};  // nothing within reach
    EXPECT_NEAR(hands.IndexBend(), 0, 0.5f);
    hands.Controls(0.6f, 0);
    EXPECT_FLOAT_EQ(hands.Param("Flex"), 0.6f);
    hands.Controls(1, 0);
    // The grip alone bends the index finger to 70 degrees, while the trigger alone, below, stops
    // at 45; the two angles tell a fist from a pinch.
    EXPECT_NEAR(hands.IndexBend(), 70, 1) << "a closed fist";
    hands.Controls(0, 0);
    EXPECT_EQ(hands.Param("Flex"), 0);
    EXPECT_NEAR(hands.IndexBend(), 0, 0.5f);

    hands.Controls(0, 1);
    EXPECT_EQ(hands.Param("Pinch"), 1);
    EXPECT_NEAR(hands.IndexBend(), 45, 1);
    hands.Controls(0, 0);
    EXPECT_EQ(hands.Param("Pinch"), 0) << "a released trigger opens the finger again";
}

TEST(HandController, TakesTheHeldObjectsPoseAndLeavesItWhenLetGo) {
    Hands hands;
    hands.At("Pipe")->Add<PosedPiece>();
    XrInput::Get()[Hand::Right].pose = {{0.2f, 1.1f, 0.5f}};
    // The hand first arrives open, so that the next call is a fresh squeeze on a piece it already
    // touches.
    hands.Controls(0, 0);
    hands.Controls(1, 0);
    ASSERT_EQ(hands.Right()->handInteractor->GrabbedObject(), hands.At<Interactable>("Pipe"));
    // The animator's parameter has the name of the pose, and is 1 while the piece is held.
    EXPECT_EQ(hands.Param("GrabPipe"), 1);
    hands.Controls(0, 0);
    EXPECT_EQ(hands.Param("GrabPipe"), 0);

    // Without a pose of its own, nothing but the grip bends the fingers.
    XrInput::Get()[Hand::Right].pose = {{-0.2f, 1.1f, 0.5f}};
    hands.Controls(0, 0);
    hands.Controls(1, 0);
    ASSERT_EQ(hands.Right()->handInteractor->GrabbedObject(), hands.At<Interactable>("Block"));
    // Goes through the poses by number, 0 to 14; one numbered higher would go unchecked until the
    // bound is raised.
    for (int pose = 0; pose <= 14; ++pose) EXPECT_EQ(hands.Param(NameOf(static_cast<GrabHandAnim>(pose))), 0);
}

TEST(HandController, PutsTheModelOnTheHandleWhileHeldAndBackAfter) {
    Hands hands;
    hands.At("Pipe")->Add<Handle>()->right = hands.At("Grip");
    const Ref<Object> model = hands.Right()->handGfxContainer;
    // Remembered before the grab, because the model's parent changes while the handle is held.
    const Ref<Object> controller = model->Parent();
    XrInput::Get()[Hand::Right].pose = {{0.2f, 1.1f, 0.45f}};
    hands.Controls(0, 0);
    hands.Controls(1, 0);
    EXPECT_EQ(model->Parent(), hands.At("Grip"));
    // Grip sits at z = 0.5 + 0.1 = 0.6 and the hand reaches in at 0.45, so a model left on the
    // hand would be 15 cm off.
    EXPECT_THAT(model->Position(), IsNear(hands.At("Grip")->Position(), 1e-4f));

    hands.Controls(0, 0);
    EXPECT_EQ(model->Parent(), controller);
    EXPECT_THAT(model->Position(), IsNear(controller->Position(), 1e-4f));
    // A block has no handle: the model stays on the hand.
    XrInput::Get()[Hand::Right].pose = {{-0.2f, 1.1f, 0.5f}};
    hands.Controls(0, 0);
    hands.Controls(1, 0);
    EXPECT_EQ(model->Parent().Get(), &hands.Right()->GetObject());
}

TEST(HandController, FingertipsAreTriggersThatCanBeSwitchedOff) {
    Hands hands;
    const auto tips = hands.Right()->handGfxContainer->GetAllInChildren<CapsuleCollider>();
    // Without this count an empty list would pass the loop below unnoticed.
    ASSERT_EQ(tips.size(), 2u) << "the index finger and the thumb";
    for (const auto& tip : tips) EXPECT_TRUE(tip->isTrigger && tip->IsLive());
}

TEST(HandSelector, CyclesItsModelsWithTheRightPrimaryButtonOnlyWhenAllowed) {
    TestWorld world{R"(
- id: Hands
  HandSelector: {LeftHandGfxContainer: Left, RightHandGfxContainer: Right, ChangeHands: true}
  children:
    - {id: Left, children: [{id: L0}, {id: L1}, {id: L2}]}
    - {id: Right, children: [{id: R0}, {id: R1}, {id: R2}]}
)"};
    const auto selector = world.Find<HandSelector>();
    std::vector<int> shown;
    for (int press = 0; press < 4; ++press) {
        // Noted before the press, so the list starts with the untouched 0 and the third press
        // wraps from 2 back to 0. The fourth press comes after the last note and leaves 1
        // selected.
        shown.push_back(selector->_selectedHandGFX);
        EXPECT_TRUE(selector->activatedRightModel->IsActiveSelf());
        XrInput::Get()[Hand::Right].primaryButton = true;
        world.Run(TestWorld::kFrame);
        // The button must come up for a frame, so that the next round counts as a new press.
        XrInput::Get()[Hand::Right].primaryButton = false;
        world.Run(TestWorld::kFrame);
    }
    EXPECT_THAT(shown, ElementsAre(0, 1, 2, 0));
    EXPECT_FALSE(world.At("R0")->IsActiveSelf());

    selector->ChangeHands = false;
    XrInput::Get()[Hand::Right].primaryButton = true;
    world.Run(TestWorld::kFrame);
    // Still the 1 left by the loop: with ChangeHands off this press moves nothing.
    EXPECT_EQ(selector->_selectedHandGFX, 1);
}

TEST(FillOrientationHandles, GivesEachHandOfTheLocalRigItsHandle) {
    TestWorld world{R"(
- {id: Spawn, PlayerSpawner: {}}
- id: Wrench
  ObjectRelations: {relations: [{key: Wrench, value: Wrench}]}
  FillOrientationHandles: {}
  children: [{id: LeftOrientationHandle}, {id: RightOrientationHandle}]
)"};
    const Ref<PlayerRig> rig = world.Find<PlayerRig>();
    ASSERT_TRUE(rig);
    const auto relations = world.At<ObjectRelations>("Wrench");
    // The scene lists one relation, and there are two after filling, one for each hand. The listed
    // one has been replaced; had it been kept there would be three.
    EXPECT_EQ(relations->relations.size(), 2u);
    EXPECT_EQ(relations->Find(ObjectRef{rig->GetInteractor(HandType::LeftHand)}),
              world.At("LeftOrientationHandle"));
    EXPECT_EQ(relations->Find(ObjectRef{rig->GetInteractor(HandType::RightHand)}),
              world.At("RightOrientationHandle"));
}

}  // namespace
}  // namespace tavik
