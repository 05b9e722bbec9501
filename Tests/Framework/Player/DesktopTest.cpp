/*
 * Plays a person at a keyboard and mouse: the tests make up window events, feed them to a
 * DesktopHeadset frame by frame, and check what the rig's hands and rays then do in the scene.
 * Control runs from Button, Key, Point and Sweep into Frame, which updates the desktop and then
 * runs the world for one frame. Targets are world points that OnScreen turns into window
 * positions, using the eyes as they stand at that moment. The desktop lives as long as the test,
 * so a button or key stays down until an event releases it.
 */
#include "App/DesktopHeadset.h"
#include "App/OpenModule.h"
#include "Engine/Interaction/DeveloperKeys.h"
#include "Engine/Interaction/Interactor.h"
#include "Engine/Interaction/SnapZone.h"
#include "Engine/UI/InputField.h"
#include "Framework/Runtime/Mechanics/HammerAndNail.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Player/PointerRay.h"
#include "Tests/Support/TestWorld.h"
#include "Tests/Support/Trainee.h"

namespace tavik {
namespace {

// OnScreen and DesktopHeadset::Update must work with the same aspect, or a cursor computed for an
// object would miss it sideways.
constexpr float kAspect = 16.0f / 9.0f;

/// The practice bench, worked with a keyboard and mouse whose events the test makes.
struct Desk : TestWorld {
    DesktopHeadset desktop;

    explicit Desk(const char* scene = "Desk") : TestWorld{scene} {}
    /// A module's scene with its module, as the window opens it.
    struct Module {
        const char* id;
    };
    // The wrapper type tells this constructor from the one taking a scene name, as both carry a C
    // string. OpenModule hands back a load still in progress, so frames are run until it reports
    // done.
    explicit Desk(Module module) {
        const auto load = OpenModule(*this, module.id);
        RunUntil([&] { return load->done; });
    }

    /// Where a point of the world is in the window, from the eyes as they are: (0, 0) top left.
    Vec2 OnScreen(Vec3 point) const {
        // Looked up on each call, so the result holds just for the present head pose: after
        // walking, turning or teleporting, a position computed earlier is stale.
        const Object& head = *Find<PlayerRig>()->GetObject().Child("Camera Setup/Head");
        const Vec3 local = glm::inverse(head.Rotation()) * (point - head.Position());
        // Half of a 70 degree vertical view. A point straight ahead lands at (0.5, 0.5); one 1 m
        // ahead and 0.35 m higher has 0.35 / 0.70 = 0.5, so y is (1 - 0.5) / 2 = 0.25. The point
        // must lie in front of the eyes, as the division by depth mirrors what is behind them.
        const float slope = std::tan(glm::radians(35.0f));
        return {(local.x / local.z / (slope * kAspect) + 1) / 2, (1 - local.y / local.z / slope) / 2};
    }
    /// One frame with these events.
    void Frame(DesktopEvents events = {}) {
        // The desktop goes first, so that the world's step already sees the input these events
        // make.
        desktop.Update(*this, events, kFrame, kAspect);
        Run(kFrame);
    }
    void Point(Vec2 cursor, Seconds over = 0.5s) {
        for (Seconds t{0}; t < over; t += kFrame) Frame({.cursor = cursor});
    }
    /// Moves the pointer from where it is to `cursor`, frame by frame, as a hand moves a mouse.
    void Sweep(Vec2 from, Vec2 to, Seconds over = 1s) {
        const int frames = static_cast<int>(over / kFrame);
        // The last step has i equal to frames, so the sweep ends exactly on its target. A time
        // shorter than one frame gives no steps and sends nothing.
        for (int i = 1; i <= frames; ++i) Frame({.cursor = Lerp(from, to, static_cast<float>(i) / frames)});
    }
    void Button(bool down, DesktopEvents::Button button = DesktopEvents::Button::Left) {
        // Sends a single change of the button and no cursor, so tests point first and click
        // afterwards.
        Frame({.clicks = {{button, down}}});
    }
    void Key(const std::string& key) {
        // Press and release take a frame each, so the key is seen held for one frame.
        Frame({.pressed = {key}});
        Frame({.released = {key}});
    }
    // The parameter's type is qualified because this method shares its name with the enum. Inside,
    // `Hand::Left` still finds the enum, since the lookup before `::` passes over functions.
    Ref<Interactor> Hand(tavik::Hand hand) const {
        const auto rig = Find<PlayerRig>();
        return rig->GetInteractor(hand == Hand::Left ? HandType::LeftHand : HandType::RightHand);
    }
};

TEST(DesktopHeadset, ReachesForWhatItPointsAtGrabsCarriesAndPlacesItInItsZone) {
    Desk desk;
    const auto box = desk.At<Interactable>("Box");
    const Vec3 start = box->GetObject().Position();
    const Vec3 eye = desk.Find<PlayerRig>()->GetObject().Child("Camera Setup/Head")->Position();
    EXPECT_NEAR(glm::distance(eye, start), 1.5f, 0.15f);

    const Vec2 onBox = desk.OnScreen(start);
    desk.Point(onBox);
    const auto hand = desk.Hand(Hand::Right);
    EXPECT_LT(glm::distance(hand->GetObject().Position(), start), 0.1f) << "the hand has reached the box";
    EXPECT_EQ(hand->TouchedObject(), box);
    EXPECT_FALSE(box->IsGrabbed());

    desk.Button(true);
    desk.Point(onBox, 0.2s);
    ASSERT_EQ(hand->GrabbedObject(), box);

    // Carried along the pointer to the marked place, and let go there.
    const Vec3 place = desk.At("Place")->Position();
    desk.Sweep(onBox, desk.OnScreen(place));
    EXPECT_LT(glm::distance(box->GetObject().Position(), place), 0.08f);
    // Within 8 cm of the place the box is still not snapped, because it is still held: letting go
    // is what hands it to the zone.
    EXPECT_EQ(box->SnappedIn(), nullptr);
    desk.Button(false);
    desk.Point(desk.OnScreen(place), 0.5s);
    EXPECT_EQ(box->SnappedIn(), desk.At<SnapZone>("Place"));
    // A millimetre is far tighter than the 8 cm the carrying hand was allowed, so it is the zone
    // that has set the final position.
    EXPECT_THAT(box->GetObject().Position(), IsNear(place, 1e-3f));
    EXPECT_THAT(desk.log, Contains(HasSubstr("Box is in place in Place")));
}

TEST(DesktopHeadset, TheWheelCarriesNearerAndAwayAndTabGivesTheOtherHand) {
    Desk desk;
    const auto box = desk.At<Interactable>("Box");
    const Vec2 onBox = desk.OnScreen(box->GetObject().Position());
    desk.Key("Tab");
    EXPECT_EQ(desk.desktop.ActingHand(), Hand::Left);
    desk.Point(onBox);
    desk.Button(true);
    desk.Point(onBox, 0.2s);
    ASSERT_EQ(desk.Hand(Hand::Left)->GrabbedObject(), box);
    EXPECT_EQ(desk.Hand(Hand::Right)->GrabbedObject(), nullptr);

    const Vec3 eye = desk.Find<PlayerRig>()->GetObject().Child("Camera Setup/Head")->Position();
    const float before = glm::distance(eye, box->GetObject().Position());
    // Five notches of -1 bring the box 0.5 m nearer, 0.1 m a notch. Pointing again afterwards
    // gives the hand time to settle before the distance is measured.
    for (int notch = 0; notch < 5; ++notch) desk.Frame({.wheel = -1});
    desk.Point(onBox);
    EXPECT_NEAR(glm::distance(eye, box->GetObject().Position()), before - 0.5f, 0.05f);

    // Left holding while the right hand acts, until the left acts again and is clicked.
    desk.Key("Tab");
    // The button comes up after Tab, while the right hand is the acting one, so this release does
    // not open the left hand.
    desk.Button(false);
    desk.Point({0.8f, 0.5f});
    EXPECT_EQ(desk.Hand(Hand::Left)->GrabbedObject(), box);
    desk.Key("Tab");
    desk.Point(onBox, 0.2s);
    // The mouse button is up and the left hand acts again, yet it keeps the box: a new press and
    // release is needed to drop it.
    EXPECT_EQ(desk.Hand(Hand::Left)->GrabbedObject(), box);
    desk.Button(true);
    desk.Button(false);
    EXPECT_EQ(desk.Hand(Hand::Left)->GrabbedObject(), nullptr);
}

/// Counts what comes into its trigger from a player's hand, as a push button does.
struct Contacts : Component {
    int fromHands = 0;
    void OnTriggerEnter(Collider& other) override {
        // Colliders outside a tracked rig are left out, so scene parts touching the trigger don't
        // change the count.
        if (TrackedRig::Of(other.GetObject())) ++fromHands;
    }
};

TEST(DesktopHeadset, AClickPressesAButtonWithTheFingertipOnceAndTakesItBack) {
    Desk desk;
    desk.Open(R"(
- {id: Spawn, PlayerSpawner: {}}
- {id: Floor, at: [0, -0.05, 0], BoxCollider: {size: [10, 0.1, 10]}}
- id: Plate
  at: [0.1, 1.2, 1]
  BoxCollider: {size: [0.08, 0.08, 0.02]}
  children: [{id: Contact, at: [0, 0, -0.015], BoxCollider: {isTrigger: true, size: [0.06, 0.06, 0.01]}}]
)");
    // The plate's near face is at z = 1 - 0.01 = 0.99, and the trigger spans 0.98 to 0.99, right
    // in front of it. A fingertip coming from the player passes through it before it meets the
    // plate.
    const auto contacts = desk.At("Contact")->Add<Contacts>();
    const auto hand = desk.Hand(Hand::Right);
    const Vec2 onPlate = desk.OnScreen(desk.At("Plate")->Position() - Vec3{0, 0, 0.01f});
    desk.Point(onPlate);
    const Vec3 rest = hand->GetObject().Position();
    EXPECT_GT(glm::distance(rest, desk.At("Plate")->Position()), 0.3f) << "a plate is not reached for";
    desk.Button(true);
    desk.Button(false);
    // The click lasts just two frames; this half second lets the tap run out and the hand return
    // before both are checked.
    desk.Point(onPlate);
    EXPECT_EQ(contacts->fromHands, 1);
    EXPECT_THAT(hand->GetObject().Position(), IsNear(rest, 0.01f)) << "and the hand is back";
}

TEST(DesktopHeadset, WalksLooksAndTurnsWithoutTheKeysReachingScenes) {
    Desk desk;
    const Object& head = *desk.Find<PlayerRig>()->GetObject().Child("Camera Setup/Head");
    desk.Frame({.pressed = {"W"}});
    // These frames carry no events: W counts as held until its release is sent.
    for (int i = 0; i < 50; ++i) desk.Frame();
    EXPECT_GT(head.Position().z, 1.0f) << "walked forwards for a second";
    EXPECT_FALSE(DeveloperKeys::Get().IsHeld("W"));
    desk.Frame({.released = {"W"}});

    const float heading = EulerAngles(head.Rotation()).y;
    desk.Frame({.motion = {200, 0}});
    EXPECT_NEAR(EulerAngles(head.Rotation()).y, heading, 0.01f) << "moving the mouse alone only points";
    desk.Button(true, DesktopEvents::Button::Right);
    desk.Frame({.motion = {200, 0}});
    // 200 units of motion turn the head 30 degrees, 0.15 a unit, and the 100 units further down
    // give 15 by the same rate. DeltaAngle keeps the comparison right where the heading wraps
    // around.
    EXPECT_NEAR(DeltaAngle(heading, EulerAngles(head.Rotation()).y), 30, 0.5f);
    // Let go before L is pressed, so that the later look can come from the capture alone.
    desk.Button(false, DesktopEvents::Button::Right);
    desk.Key("L");
    EXPECT_TRUE(desk.desktop.WantsCapture());
    desk.Frame({.motion = {0, 100}});
    EXPECT_NEAR(EulerAngles(head.Rotation()).x, 15, 0.5f) << "captured, the mouse looks by itself";
    desk.Key("Escape");
    EXPECT_FALSE(desk.desktop.WantsCapture());
}

TEST(DesktopHeadset, ClicksAPanelsButtonWithTheRayThatShowsItsHit) {
    Desk desk;
    const Vec2 onDone = desk.OnScreen(desk.At("Done")->Position());
    desk.Point(onDone);
    const auto rig = desk.Find<PlayerRig>();
    EXPECT_TRUE(rig->rightStraightPointer()->IsActivated()) << "on a panel the ray comes on by itself";
    EXPECT_TRUE(rig->rightPointerRenderer()->IsShown());
    EXPECT_EQ(rig->rightPointerRenderer()->ShownColor(), rig->rightPointerRenderer()->hitColor);
    // Checked before the click, so that the change from Intro to Thanks can be put down to it.
    EXPECT_TRUE(desk.At("Intro")->IsActiveSelf());
    desk.Button(true);
    desk.Button(false);
    desk.Frame();
    EXPECT_FALSE(desk.At("Intro")->IsActiveSelf());
    EXPECT_TRUE(desk.At("Thanks")->IsActiveSelf());

    desk.Point({0.5f, 0.02f});  // the wall above
    EXPECT_FALSE(rig->rightStraightPointer()->IsActivated());
    EXPECT_FALSE(rig->rightPointerRenderer()->IsShown());
}

TEST(DesktopHeadset, TypesIntoTheFocusedFieldAndStopsWalking) {
    Desk desk;
    const auto field = desk.At("Panel")->Add<InputField>(
        [&](InputField& input) { input.textComponent = desk.At<Text>("Title"); });
    desk.Frame();
    field->Focus();
    // The key press and the typed text arrive as separate events in one frame. The field takes the
    // text alone: "W4rd" less one Backspace is "W4r", with no second W from the key.
    desk.Frame({.pressed = {"W"}, .text = "W4rd"});
    desk.Frame({.pressed = {"Backspace"}});
    EXPECT_EQ(field->text, "W4r");
    // W has not been released at this point, so the stick rests because the field has the focus,
    // not because the key is up.
    EXPECT_EQ(XrInput::Get()[Hand::Left].stick, Vec2{0}) << "typing a W does not walk";
    desk.Frame({.pressed = {"Return"}});
    EXPECT_FALSE(field->IsFocused());
}

TEST(DesktopHeadset, FTurnsTheRayOnStraightThenCurvedForTeleporting) {
    Desk desk;
    const auto rig = desk.Find<PlayerRig>();
    desk.Key("F");
    desk.Frame();
    EXPECT_TRUE(rig->rightStraightPointer()->IsActivated());
    desk.Key("F");
    const Vec3 floor{1.5f, 0, 0.5f};
    desk.Point(desk.OnScreen(floor));
    // Must hold before the next line reads the hit's point.
    ASSERT_TRUE(rig->rightCurvedPointer()->Hit());
    EXPECT_LT(glm::distance(rig->rightCurvedPointer()->Hit()->point, floor), 0.15f) << "aimed to land there";
    desk.Button(true);
    desk.Button(false);
    const Vec3 head = rig->GetObject().Child("Camera Setup/Head")->Position();
    // The landing may be off by more than the aim, which was already allowed 0.15 m.
    EXPECT_NEAR(head.x, floor.x, 0.2f);
    EXPECT_NEAR(head.z, floor.z, 0.2f);
}

}  // namespace
}  // namespace tavik

namespace tavik {
namespace {

TEST(DesktopHeadset, SpaceSwingsTheCarriedHammerDownOntoTheNailThatItPointsAt) {
    Desk workshop{Desk::Module{"mechanics-sample"}};
    workshop.Frame();
    // The nail stood on the plank by a hand, as the sample's walkthrough sets it.
    {
        // The block ends this helper's life before the mouse takes over the hands. The nail is
        // carried in from the side at 1.05 m, lowered 8 cm onto the plank, let go, and the hand is
        // drawn away from it.
        Trainee hands{workshop};
        hands.Move(Hand::Left, workshop.At("Nail")->Position());
        hands.Grip(Hand::Left, 1);
        hands.Move(Hand::Left, {-0.25f, 1.05f, 0.6f});
        hands.Move(Hand::Left, {0.1f, 1.05f, 0.72f});
        hands.Move(Hand::Left, {0.1f, 0.97f, 0.72f});
        hands.Grip(Hand::Left, 0);
        hands.Move(Hand::Left, {-0.25f, 1.2f, 0.2f}, 0.3s);
    }
    const Ref<ForceTaker> nail = workshop.At<ForceTaker>("Nail");
    // Hammering makes sense just for a nail that stands properly, so the test stops here if the
    // set-up failed.
    ASSERT_TRUE(nail->isOnValidSurface);

    const Vec2 onHammer = workshop.OnScreen(workshop.At("Hammer")->Position());
    workshop.Point(onHammer);
    workshop.Button(true);
    workshop.Point(onHammer, 0.3s);
    ASSERT_TRUE(workshop.At<Interactable>("Hammer")->IsGrabbed());

    const Vec2 onNail = workshop.OnScreen(workshop.At("Nail/NailHead")->Position());
    workshop.Sweep(onHammer, onNail, 0.5s);
    // Each blow drives the nail further down, and the pointer follows its head.
    for (int swing = 0; swing < 10 && !nail->isDone; ++swing) {
        // Computed anew for each blow because the head sinks. The loop gives up after ten swings,
        // so a nail that won't move ends in a failed check and not in an endless test.
        const Vec2 onHead = workshop.OnScreen(workshop.At("Nail/NailHead")->Position());
        workshop.Point(onHead, 0.3s);
        // Both key frames repeat the cursor to keep the aim on the nail, and the second that
        // follows lets the swing finish before the next one.
        workshop.Frame({.pressed = {"Space"}, .cursor = onHead});
        workshop.Frame({.released = {"Space"}, .cursor = onHead});
        workshop.Point(onHead, 1s);
    }
    EXPECT_TRUE(nail->isDone);
    EXPECT_TRUE(workshop.At<Interactable>("Hammer")->IsGrabbed()) << "a swing keeps hold of the tool";
}

}  // namespace
}  // namespace tavik
