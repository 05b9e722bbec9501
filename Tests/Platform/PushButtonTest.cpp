/*
 * Presses the VR push buttons with simulated fingertips and checks which contacts count, how the
 * button looks meanwhile and what reaches other members of a room. A fingertip is put in front of
 * or behind a button's face and moved through its box frame by frame, while Recordings collect the
 * pressed and released events. The local button and the networked one share the rule that a press
 * comes from the front, but differ in when they let go. The room tests give each member a world of
 * their own, joined by a simulated relay, and act in one world at a time through its scope.
 */
#include "Framework/Platform/Widgets/CustomButton.h"
#include "Framework/Platform/Widgets/LocalVRButtons.h"
#include "Framework/Platform/Widgets/NetworkedVRButton.h"
#include "Framework/Platform/Widgets/PushButtonFeel.h"
#include "Framework/Runtime/Sync/Mirror.h"
#include "Services/Relay/SimulatedRelay.h"
#include "Tests/Platform/Fingertip.h"
#include "Tests/Rooms/Users.h"
#include "Tests/Support/FakePlatform.h"

namespace tavik {
namespace {

using ::testing::SizeIs;

// A local push button and a networked one for an answer, side by side, facing the rig.
constexpr auto kPanel = R"(
- {id: Local, at: [-0.2, 1.2, 0.5], use: widgets/push-button, with: {label: Pump on}}
- {id: Answer, at: [0.2, 1.2, 0.5], use: widgets/net-push-button, with: {label: "Yes", answer: true}}
- {id: Piece, at: [0, 3, 0], scale: [0, 0, 0], BoxCollider: {size: [0.06, 0.06, 0.06]},
   Rigidbody: {isKinematic: true}}
)";

struct Panel : TestWorld, Trainee {
    Panel() : Trainee{static_cast<TestWorld&>(*this)} { Open(std::string{kFingerRig} + kPanel); }
    // The button's box and its scripts sit on the child named Face, so the tests aim there and not
    // at the prefab's root.
    Object& Face(const std::string& button) { return *At(button + "/Face"); }
};

TEST(VRButton, AFingerFromTheFrontPressesOnceHoweverDeepAndFromBehindNever) {
    struct Case {
        const char* button;
        float depth;
        bool fromBehind;
        size_t presses;
    };
    // Deep is as far as the cap can go, and a little further; from behind, up to the face.
    for (const Case& test : std::vector<Case>{{"Local", 0.002f, false, 1},
                                              {"Local", 0.025f, false, 1},
                                              {"Local", 0.002f, true, 0},
                                              {"Answer", 0.002f, false, 1},
                                              {"Answer", 0.025f, false, 1},
                                              {"Answer", 0.002f, true, 0}}) {
        SCOPED_TRACE(Format("{} {} m {}", test.button, test.depth, test.fromBehind ? "from behind" : ""));
        // A new panel for each case keeps the presses and contacts of one from reaching the next.
        Panel panel;
        Ref<VRButtonLook> button = panel.Face(test.button).Get<VRButtonLook>();
        Recording pressed{button->ButtonPressed};
        const Object& face = panel.Face(test.button);
        // The way the finger pushes. The face's forward points into the button, so from behind the
        // sign turns, and the same two moves below serve both sides.
        const Vec3 in = face.Forward() * (test.fromBehind ? -1.0f : 1.0f);
        panel.Put(Hand::Right, face.Position() - in * 0.1f);
        panel.Move(Hand::Right, face.Position() + in * test.depth, 0.6s);
        // At the bottom of the push the button is held only if the contact counted as a press.
        EXPECT_EQ(button->IsPresssed(), test.presses > 0) << "at the bottom";
        panel.Move(Hand::Right, face.Position() - in * 0.1f, 0.6s);
        // Counted after the finger is out again, so that a second press on the way back would show
        // as well.
        EXPECT_THAT(pressed, SizeIs(test.presses));
        EXPECT_FALSE(button->IsPresssed());
    }
}

TEST(VRButton, AQuickFingerFirstSeenPastTheFacePressesFromTheFrontOnly) {
    // The fingertip goes from outside the box to inside it in one frame, as a quick push does: from the
    // front it is first seen a little past the face, from behind a little past the box's middle.
    struct Case {
        const char* button;
        float from, to;
        size_t presses;
    };
    // Distances run along the face's forward, so negative is in front of the button. From -0.04 m
    // to 0.005 m the finger is first seen inside 5 mm past the face. From 0.08 m to 0.035 m it
    // comes from behind.
    for (const Case& test : std::vector<Case>{{"Local", -0.04f, 0.005f, 1},
                                              {"Local", 0.08f, 0.035f, 0},
                                              {"Answer", -0.04f, 0.005f, 1},
                                              {"Answer", 0.08f, 0.035f, 0}}) {
        SCOPED_TRACE(Format("{} from {} m to {} m", test.button, test.from, test.to));
        Panel panel;
        const Object& face = panel.Face(test.button);
        Recording pressed{face.Get<VRButtonLook>()->ButtonPressed};
        panel.Put(Hand::Right, face.Position() + face.Forward() * test.from);
        // The frame outside the box matters: it gives the button an earlier position from which to
        // tell the side the finger came from.
        panel.Run(TestWorld::kFrame);
        panel.Put(Hand::Right, face.Position() + face.Forward() * test.to);
        panel.Run(TestWorld::kFrame);
        EXPECT_THAT(pressed, SizeIs(test.presses));
    }
}

TEST(VRButton, APieceThatGrowsOrSlidesThroughItFromTheFrontPressesNothingAndAFingerStillDoes) {
    for (const char* name : {"Local", "Answer"}) {
        SCOPED_TRACE(name);
        Panel panel;
        Object& face = panel.Face(name);
        const Ref<VRButtonLook> button = face.Get<VRButtonLook>();
        Recording pressed{button->ButtonPressed};
        // It builds itself up just in front of the face until it takes the button in, then slides out
        // through it and back, as a piece put in place beside the menu does.
        Object& piece = *panel.At("Piece");
        // The piece's box is 0.06 m wide, so at full size it reaches 0.03 m from its centre and
        // 0.01 m past the face. In frame n it reaches 0.0015 n m, and so passes the face's
        // position in frame 14, with 0.021 m.
        piece.SetPosition(face.Position() - face.Forward() * 0.02f);
        for (int frame = 1; frame <= 20; ++frame) {
            piece.SetLocalScale(Vec3{frame / 20.0f});
            panel.Run(TestWorld::kFrame);
        }
        // From inside the button the piece goes out at the back, comes in again and leaves at the
        // front, so it crosses the button in both directions.
        for (const float along : {0.0f, 0.1f, 0.0f, -0.2f}) {
            piece.SetPosition(face.Position() + face.Forward() * along);
            panel.Run(0.1s);
        }
        EXPECT_THAT(pressed, SizeIs(0));
        EXPECT_FALSE(button->IsPresssed());

        // Shows that the button has not just gone dead, or been left believing that something is
        // still inside it.
        Poke(panel, face, 0.002f);
        EXPECT_THAT(pressed, SizeIs(1)) << "a finger presses it as before";
    }
}

TEST(VRButton, SinksClicksAndLightsWhileHeldAndComesBack) {
    Panel panel;
    const Ref<PushButtonFeel> feel = panel.At<PushButtonFeel>("Local");
    const Vec3 rest = feel->cap->Position();
    const Object& face = panel.Face("Local");
    bool clicked = false;
    // The sound is looked at while the event is being raised. It may be over by the time the
    // finger has rested, so a later look could miss it.
    feel->button->ButtonPressed.Add(feel.Get(), [&] { clicked = feel->click->IsPlaying(); });
    panel.Put(Hand::Right, face.Position() - face.Forward() * 0.1f);
    panel.Move(Hand::Right, face.Position() + face.Forward() * 0.004f, 0.3s);
    // The finger rests for a while so that the cap and the lamp can reach their end state before
    // they are measured.
    panel.Run(0.2s);
    // The dot product takes the part of the cap's movement that runs along the push, which must be
    // the full travel.
    EXPECT_NEAR(glm::dot(feel->cap->Position() - rest, face.Forward()), feel->travel, 1e-4f);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(feel->lamp->OwnMaterial()->GetColor("_EmissionColor"), feel->lampOn);
    panel.Move(Hand::Right, face.Position() - face.Forward() * 0.1f, 0.3s);
    panel.Run(0.2s);
    // The cap has to come back to where it was, within a hundredth of a millimetre, or it would
    // creep with repeated presses.
    EXPECT_NEAR(glm::distance(feel->cap->Position(), rest), 0, 1e-5f);
    EXPECT_EQ(feel->lamp->OwnMaterial()->GetColor("_EmissionColor"), (Color{0, 0, 0, 1}));
}

TEST(VRButton, PressesAgainForEachFrontContactAndReleasesOnEveryExitOrWhenHidden) {
    Panel panel;
    Object& face = panel.Face("Local");
    const Ref<VRButton> button = face.Get<VRButton>();
    Recording pressed{button->ButtonPressed};
    Recording released{button->ButtonReleased};
    // Two fingers from the front: two presses, and each leaving lets go.
    panel.Put(Hand::Left, face.Position() - face.Forward() * 0.1f + Vec3{0.01f, 0, 0});
    // The fingers are 2 cm apart across the face, one on each side of its middle, so both fit in
    // the box together.
    panel.Put(Hand::Right, face.Position() - face.Forward() * 0.1f - Vec3{0.01f, 0, 0});
    panel.Move(Hand::Left, face.Position() + Vec3{0.01f, 0, 0}, 0.2s);
    panel.Move(Hand::Right, face.Position() - Vec3{0.01f, 0, 0}, 0.2s);
    // The left finger is still inside when the right one enters, and the second contact presses
    // all the same.
    EXPECT_THAT(pressed, SizeIs(2));
    // One finger leaving is enough to let go, though the right one is still inside. The networked
    // button below waits for the last.
    panel.Move(Hand::Left, face.Position() - face.Forward() * 0.1f, 0.2s);
    EXPECT_THAT(released, SizeIs(1));
    EXPECT_FALSE(button->IsPresssed());
    face.SetActive(false);
    panel.Run(TestWorld::kFrame);
    EXPECT_FALSE(button->IsPresssed());
}

TEST(VRButtonNet, CountsEveryContactAndLetsGoWhenTheLastLeaves) {
    Panel panel;
    Object& face = panel.Face("Answer");
    const Ref<VRButtonNet> button = face.Get<VRButtonNet>();
    Recording pressed{button->ButtonPressed};
    Recording released{button->ButtonReleased};
    // Collects the calls that the button passes on for the other members, in the order in which
    // they are made.
    Recording<MirroredCall> sent{Mirror::Outgoing()};
    // One finger from the front, one from behind.
    panel.Put(Hand::Right, face.Position() - face.Forward() * 0.1f);
    panel.Put(Hand::Left, face.Position() + face.Forward() * 0.1f + Vec3{0.02f, 0, 0});
    panel.Move(Hand::Right, face.Position(), 0.2s);
    panel.Move(Hand::Left, face.Position() + Vec3{0.02f, 0, 0}, 0.2s);
    // The finger from behind is counted although it presses nothing. The count decides when the
    // button lets go.
    EXPECT_EQ(button->currentColliderCount, 2);
    panel.Move(Hand::Right, face.Position() - face.Forward() * 0.1f, 0.2s);
    EXPECT_TRUE(button->IsPresssed()) << "the finger behind is still in";
    panel.Move(Hand::Left, face.Position() + face.Forward() * 0.1f, 0.2s);
    EXPECT_FALSE(button->IsPresssed());
    EXPECT_THAT(pressed, SizeIs(1));
    // The release event carries the button's answer, which the scene sets to true for this one.
    EXPECT_THAT(released, ElementsAre(true));
    // Two calls for two fingers: the press by the one in front and the release by the last to
    // leave. The contact from behind and the first exit send nothing.
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_EQ(sent[0].name, "TriggerEnterSimulate");
    // Without a panel it answers no question in particular.
    EXPECT_EQ(sent[1].name, "ReleasedOn");
    EXPECT_EQ(sent[1].arguments, std::vector<Argument>{ToArgument(-1)});

    // Touched only from behind: no press, yet the last one out still lets go.
    panel.Move(Hand::Left, face.Position(), 0.2s);
    panel.Move(Hand::Left, face.Position() + face.Forward() * 0.1f, 0.2s);
    EXPECT_THAT(pressed, SizeIs(1));
    EXPECT_THAT(released, ElementsAre(true, true));

    // Hidden, it puts its image back to its rest colour: the face of the prefab shows nothing.
    face.SetActive(false);
    panel.Run(TestWorld::kFrame);
    // The rest colour has an alpha of 0, so going back to it makes the image invisible.
    EXPECT_EQ(face.Get<Image>()->color, button->normalImageColor);
    EXPECT_EQ(face.Get<Image>()->color.a, 0);
}

TEST(VRButtonNet, InSingleContactModeLetsGoByItselfAfterSevenTenthsOfASecond) {
    Panel panel;
    Object& face = panel.Face("Answer");
    const Ref<VRButtonNet> button = face.Get<VRButtonNet>();
    // Switches from counting contacts to a timed release, in which the finger's exit plays no
    // part.
    button->MultiColliderPress = false;
    Recording released{button->ButtonReleased};
    panel.Put(Hand::Right, face.Position() - face.Forward() * 0.1f);
    panel.Move(Hand::Right, face.Position(), 0.1s);
    // The finger touches at some point during the 0.1 s move, so at the first check 0.6 to 0.7 s
    // have passed since then, and at the second 0.8 to 0.9 s. The limit of 0.7 s lies between the
    // two.
    panel.Run(0.6s);
    EXPECT_TRUE(button->IsPresssed()) << "the finger's stay does not matter";
    panel.Run(0.2s);
    EXPECT_FALSE(button->IsPresssed());
    EXPECT_THAT(released, SizeIs(1));
    panel.Move(Hand::Right, face.Position() - face.Forward() * 0.1f, 0.2s);
    EXPECT_THAT(released, SizeIs(1)) << "leaving does nothing";
}

// Members of one room, each in a world of their own with the same scene; the first makes the room.
struct PanelRoom : Users {
    // Messages arrive late and some are lost, so the tests have to wait for a result and can't
    // expect it in the next frame. The fixed seed is there to make the losses repeat from run to
    // run.
    SimulatedRelay relay{{.lag = 40ms, .loss = 0.05, .seed = 5}};
    std::vector<std::unique_ptr<FakePlatform>> platforms;

    PanelRoom() {
        // Ties the relay's clock to that of the worlds: when the users' time advances, messages on
        // their way advance by the same step.
        advanceNetwork = [this](Seconds step) { relay.Advance(step); };
    }
    ~PanelRoom() {
        // Members leave newest first, and each one's platform goes before the world in which it
        // was made.
        while (!all.empty()) {
            platforms.pop_back();
            all.pop_back();
        }
    }
    /// A member with the scene open, not yet in the room.
    User& Arrive(const std::string& name, const std::string& scene) {
        User& user = Add(name);
        // The platform is made inside the new member's scope and before the scene opens, so that
        // it belongs to that world and the scene's scripts can find it.
        const World::Scope scope{user};
        platforms.push_back(std::make_unique<FakePlatform>(
            all.size() == 1 ? e_UserRole::trainer : e_UserRole::trainee, true));
        user.Open(scene);
        return user;
    }
    void Enter(User& user) {
        const std::string& name = user.user;
        user.Room().Connect({.userName = name, .connect = relay.Connector()});
        EXPECT_TRUE(RunUntil([&] { return user.Room().IsConnected(); }));
        // The member who arrived first creates the room and the others join it, so that member
        // also has to enter first.
        if (&user == all.front().get()) {
            user.Room().CreateRoom("PANEL1");
        } else {
            user.Room().JoinRoom("PANEL1");
        }
        EXPECT_TRUE(RunUntil([&] { return user.Room().InRoom(); }));
    }
    /// Acts in that member's world.
    void In(User& user, const std::function<void(Trainee&)>& act) {
        const World::Scope scope{user};
        // The hands are made anew for each call, but the fingertips belong to the world, so they
        // stay where an earlier call left them.
        Trainee hands{user};
        act(hands);
    }
};

TEST(VRButtonNet, AMembersPressAndReleaseReachTheOthersWithTheAnswer) {
    PanelRoom room;
    const std::string scene = std::string{kFingerRig} + kPanel;
    User& trainer = room.Arrive("Trainer", scene);
    User& trainee = room.Arrive("Asha", scene);
    room.Enter(trainer);
    room.Enter(trainee);
    // Recorded in both worlds, since the release has to be raised once where the finger is and
    // once where the call arrives.
    Recording trainers{trainer.At<VRButtonNet>("Answer/Face")->ButtonReleased};
    Recording trainees{trainee.At<VRButtonNet>("Answer/Face")->ButtonReleased};
    Recording traineePressed{trainee.At<VRButtonNet>("Answer/Face")->ButtonPressed};

    room.In(trainer, [&](Trainee& hands) {
        const Object& face = *trainer.At("Answer/Face");
        hands.Put(Hand::Right, face.Position() - face.Forward() * 0.1f);
        hands.Move(Hand::Right, face.Position(), 0.2s);
    });
    // The press alone has to show at the trainee's while the trainer's finger is still in, before
    // there is any release.
    EXPECT_TRUE(room.RunUntil([&] { return trainee.At<VRButtonNet>("Answer/Face")->IsPresssed(); }));
    EXPECT_THAT(trainees, IsEmpty());
    room.In(trainer, [&](Trainee& hands) {
        const Object& face = *trainer.At("Answer/Face");
        hands.Move(Hand::Right, face.Position() - face.Forward() * 0.1f, 0.2s);
    });
    EXPECT_TRUE(room.RunUntil([&] { return trainees.size() == 1; }));
    // One more second gives a repeated or echoed call time to arrive, so the counts of one below
    // mean exactly one.
    room.Run(1s);
    EXPECT_THAT(trainers, ElementsAre(true));
    EXPECT_THAT(trainees, ElementsAre(true));
    EXPECT_THAT(traineePressed, SizeIs(1));
}

// The trainer's start control, which a ray or a fingertip presses.
constexpr auto kStart = R"(
- {id: Stand, use: widgets/start-button, at: [0, 0, 0.6]}
)";

TEST(CustomButton, TheTrainersPressReachesEveryoneAlsoThoseWhoJoinLaterAndIsNotSentOn) {
    PanelRoom room;
    const std::string scene = std::string{kFingerRig} + kStart;
    User& trainer = room.Arrive("Trainer", scene);
    Recording trainers{trainer.At<CustomButton>("Stand/Start")->OnButtonDown};
    // The trainer is alone in the room when the press is made, so both of the others can learn of
    // it only after joining.
    room.Enter(trainer);
    // The fingertip on the stand's push button stands for a pointer on the start control.
    room.In(trainer, [&](Trainee& hands) {
        const Object& face = *trainer.At("Stand/Push/Face");
        Poke(hands, face, 0.004f);
    });
    EXPECT_THAT(trainers, SizeIs(1));

    User& trainee = room.Arrive("Asha", scene);
    Recording trainees{trainee.At<CustomButton>("Stand/Start")->OnButtonDown};
    room.Enter(trainee);
    EXPECT_TRUE(room.RunUntil([&] { return trainees.size() == 1; }));
    User& late = room.Arrive("Ravi", scene);
    Recording lates{late.At<CustomButton>("Stand/Start")->OnButtonDown};
    room.Enter(late);
    EXPECT_TRUE(room.RunUntil([&] { return lates.size() == 1; }));
    // Had a member sent the received press on, it would come back within this second and raise one
    // of the counts above 1.
    room.Run(1s);
    EXPECT_THAT(trainers, SizeIs(1));
    EXPECT_THAT(trainees, SizeIs(1));
    EXPECT_THAT(lates, SizeIs(1));
}

TEST(CustomButton, OfflineAPressOnlyRaisesItsEventHere) {
    TestWorld world{std::string{kFingerRig} + kStart};
    const Ref<CustomButton> start = world.At<CustomButton>("Stand/Start");
    Recording pressed{start->OnButtonDown};
    // Called directly, with empty event data and no room joined. The event has been raised by the
    // time the call returns, so no frame is run.
    start->OnPointerDown({});
    EXPECT_THAT(pressed, SizeIs(1));
    // Nothing has let go of the control yet, so it still counts as pressed.
    EXPECT_TRUE(start->IsPressed());
}

}  // namespace
}  // namespace tavik
