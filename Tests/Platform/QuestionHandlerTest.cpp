#include "Engine/Physics/Rigidbody.h"
#include "Framework/Platform/Questions/QuestionHandler.h"
#include "Framework/Platform/Widgets/NetworkedVRButton.h"
#include "Framework/Runtime/Sync/Mirror.h"
#include "Services/Relay/SimulatedRelay.h"
#include "Tests/Rooms/Users.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using Questions::QuestionHandler;
using ::testing::SizeIs;

// A question panel 0.5 m ahead, facing the viewer at the origin, with a yes/no pair and two text options,
// and a hand's fingertip that pokes from the viewer's side. Its three questions: yes is right, then "Gloves"
// is, then no is. The boxes reach 100 canvas units (0.15 m) further back while a finger is in them, unless
// `deepen` is 0.
std::string Panel(float deepen) {
    std::string scene = R"(
- {id: Eye, Camera: {}}
- id: Fingertip
  at: [0.2, 1.5, 0.2]
  Rigidbody: {isKinematic: true}
  CapsuleCollider: {isTrigger: true, radius: 0.0072, height: 0.02, direction: Z}
  Interactor: {hand: Right}
- id: Panel
  at: [0, 1.5, 0.5]
  scale: 0.0015
  Canvas: {}
  Questions::QuestionHandler:
    _questionsObject:
      questions:
        - {_question: "Is a helmet worn here?", _answer: true}
        - {_question: "What protects the hands?", _isTextOptions: true, _answer: true,
            _correctAnswerText: Gloves, _wrongAnswerText: Goggles}
        - {_question: "May a guard be removed while the belt runs?", _answer: false}
  children:
    - {id: _questionText, Text: {size: [500, 100]}}
    - id: yesNo
      children:
        - {id: Yes, at: [-130, -100, 0], Image: {size: [200, 70]}, BoxCollider: {}, NetworkView: ~,
           VRButtonNet: {answer: true}, OptionAccidentalTouchFix: {_zOffset: DEPTH}}
        - {id: No, at: [130, -100, 0], Image: {size: [200, 70]}, BoxCollider: {}, NetworkView: ~,
           VRButtonNet: {answer: false}, OptionAccidentalTouchFix: {_zOffset: DEPTH}}
    - id: textOptions
      children:
        - id: Right
          at: [-130, -100, 0]
          Image: {size: [200, 70]}
          BoxCollider: {}
          VRButtonNet: {answer: true}
          children: [{id: _correctOptionText, Text: {size: [200, 70]}}]
        - id: Wrong
          at: [130, -100, 0]
          Image: {size: [200, 70]}
          BoxCollider: {}
          VRButtonNet: {answer: false}
          children: [{id: _wrongOptionText, Text: {size: [200, 70]}}]
)";
    for (size_t at = scene.find("DEPTH"); at != std::string::npos; at = scene.find("DEPTH"))
        scene.replace(at, 5, Format("{}", deepen));
    return scene;
}

struct QuestionPanel : TestWorld {
    explicit QuestionPanel(float deepen = 100) {
        Open(Panel(deepen));
        Run(kFrame * 2);
    }

    Ref<QuestionHandler> Handler() const { return At<QuestionHandler>("Panel"); }
    std::string Shown() const { return At<Text>("_questionText")->text; }

    /// Moves the fingertip in a straight line, frame by frame.
    void Move(Vec3 to, Seconds over = 0.3s) {
        const Ref<Object> tip = At("Fingertip");
        const Vec3 from = tip->Position();
        const int frames = static_cast<int>(over / kFrame);
        for (int i = 1; i <= frames; ++i) {
            tip->SetPosition(Lerp(from, to, static_cast<float>(i) / frames));
            Run(kFrame);
        }
    }
    /// Pokes a button with the fingertip from 10 cm in front of it to `depth` behind it, and back out.
    void Poke(const std::string& button, float depth = 0.02f) {
        const Vec3 middle = At(button)->Position();
        Move(middle - Vec3{0, 0, 0.1f});
        Move(middle + Vec3{0, 0, depth});
        Move(middle - Vec3{0, 0, 0.1f});
    }
};

struct Answers {
    Recording<bool> right{QuestionHandler::OnCorrectAnswered()};
    Recording<bool> wrong{QuestionHandler::OnWrongAnswered()};
    Recording<bool> ended{QuestionHandler::OnEvaluationEnd()};
};

TEST(QuestionHandler, AWrongAnswerKeepsTheQuestionAndARightOneHidesThePanelAndMovesOn) {
    QuestionPanel world;
    Answers answers;
    world.Poke("No");
    EXPECT_THAT(answers.wrong, SizeIs(1));
    EXPECT_THAT(answers.right, IsEmpty());
    EXPECT_EQ(world.Handler()->_questionNumber, 0);
    EXPECT_TRUE(world.At("Panel")->IsActive());
    EXPECT_EQ(world.Shown(), "Is a helmet worn here?");

    world.Poke("Yes");
    EXPECT_THAT(answers.right, SizeIs(1));
    EXPECT_THAT(answers.wrong, SizeIs(1));
    EXPECT_EQ(world.Handler()->_questionNumber, 1);
    EXPECT_FALSE(world.At("Panel")->IsActive());
    // The next question waits, loaded, with its text options in place of yes and no.
    EXPECT_EQ(world.Shown(), "What protects the hands?");
    EXPECT_EQ(world.At<Text>("_correctOptionText")->text, "Gloves");
    EXPECT_FALSE(world.At("yesNo")->IsActiveSelf());
    EXPECT_TRUE(world.At("textOptions")->IsActiveSelf());
    EXPECT_THAT(answers.ended, IsEmpty());
}

TEST(QuestionHandler, TheLastRightAnswerEndsTheQuestionsAndStartsAgainFromTheFirst) {
    QuestionPanel world;
    Answers answers;
    std::vector<std::string> order;
    Owner listener;
    QuestionHandler::OnCorrectAnswered().Add(&listener, [&] { order.push_back("right"); });
    QuestionHandler::OnEvaluationEnd().Add(&listener, [&] { order.push_back("end"); });
    world.Poke("Yes");
    world.Handler()->ShowQuestion(0, 40, -1);
    world.Run(TestWorld::kFrame);
    world.Poke("Right");
    world.Handler()->ShowQuestion(0, 40, -1);
    world.Run(TestWorld::kFrame);
    world.Poke("No");
    EXPECT_THAT(order, ElementsAre("right", "right", "right", "end"));
    EXPECT_EQ(world.Handler()->_questionNumber, 0);
    EXPECT_FALSE(world.At("Panel")->IsActive());
    // The last question stays loaded until a caller names one.
    EXPECT_EQ(world.Shown(), "May a guard be removed while the belt runs?");
}

TEST(QuestionHandler, OnePokeIsOneAnswerHoweverDeepItGoes) {
    // Without the deepening, a finger pushed 10 cm through the thin box leaves it at the back and comes in
    // again on its way out: two releases, two answers. With it the finger stays inside until it withdraws.
    for (const auto& [deepen, expected] : {std::pair{0.0f, 2u}, std::pair{100.0f, 1u}}) {
        SCOPED_TRACE(Format("deepened by {}", deepen));
        QuestionPanel world{deepen};
        Answers answers;
        world.Poke("No", 0.1f);
        EXPECT_THAT(answers.wrong, SizeIs(expected));
        EXPECT_EQ(world.At<VRButtonNet>("No")->currentColliderCount, 0);
    }
}

TEST(QuestionHandler, ATouchFromBehindPressesNothing) {
    QuestionPanel world;
    Answers answers;
    const Ref<VRButtonNet> yes = world.At<VRButtonNet>("Yes");
    Recording pressed{yes->ButtonPressed};
    const Vec3 middle = world.At("Yes")->Position();
    world.At("Fingertip")->SetPosition(middle + Vec3{0, 0, 0.1f});
    world.Move(middle + Vec3{0, 0, 0.005f}, 0.2s);
    EXPECT_THAT(pressed, IsEmpty());
    EXPECT_EQ(yes->currentColliderCount, 1);
}

TEST(QuestionHandler, ARoomsAnswerHeardWhileHiddenIsJudgedOnceThatQuestionIsAskedHereAndOnlyThen) {
    QuestionPanel world;
    Answers answers;
    world.At("Panel")->Hide();
    world.Run(TestWorld::kFrame);
    // What other members' releases run here while this member is still behind: the answers to questions 0
    // and 1, and a late one to a question left behind.
    world.At<VRButtonNet>("Yes")->ReleasedOn(0);
    world.At<VRButtonNet>("Right")->ReleasedOn(1);
    world.Run(TestWorld::kFrame);
    EXPECT_THAT(answers.right, IsEmpty());
    EXPECT_EQ(world.Handler()->_questionNumber, 0);

    // Each is judged a frame after its own question is shown here, not before.
    world.Handler()->ShowQuestion(nullptr, -1);
    EXPECT_THAT(answers.right, IsEmpty());
    world.Run(TestWorld::kFrame);
    EXPECT_THAT(answers.right, SizeIs(1));
    EXPECT_EQ(world.Handler()->_questionNumber, 1);
    world.Run(TestWorld::kFrame * 3);
    EXPECT_THAT(answers.right, SizeIs(1));
    world.At<VRButtonNet>("No")->ReleasedOn(0);
    world.Handler()->ShowQuestion(nullptr, -1);
    world.Run(TestWorld::kFrame);
    EXPECT_THAT(answers.right, SizeIs(2));
    EXPECT_THAT(answers.wrong, IsEmpty());
    EXPECT_EQ(world.Handler()->_questionNumber, 2);

    // Shown, an answer to another question than the one on show answers nothing.
    world.Handler()->ShowQuestion(nullptr, -1);
    world.At<VRButtonNet>("Yes")->ReleasedOn(1);
    world.Run(TestWorld::kFrame);
    EXPECT_THAT(answers.wrong, IsEmpty());
    EXPECT_EQ(world.Handler()->_questionNumber, 2);
}

TEST(QuestionHandler, APokeIsSentToTheRoomAndTheHiddenGroupCannotAnswer) {
    QuestionPanel world;
    Answers answers;
    Recording<MirroredCall> sent{Mirror::Outgoing()};
    world.Poke("Yes");
    ASSERT_THAT(sent, SizeIs(2));
    EXPECT_EQ(sent[0].name, "TriggerEnterSimulate");
    // The release goes with the question that it answers.
    EXPECT_EQ(sent[1].name, "ReleasedOn");
    EXPECT_EQ(sent[1].arguments, std::vector<Argument>{ToArgument(0)});
    // Question 1 has text options: the yes/no boxes are off, so a finger where Yes was presses nothing.
    EXPECT_FALSE(world.At<BoxCollider>("Yes")->IsEnabled());
    world.Handler()->ShowQuestion(0, 40, -1);
    world.Run(TestWorld::kFrame);
    world.Poke("Right");
    EXPECT_THAT(answers.right, SizeIs(2));
}

TEST(QuestionHandler, StandsBeforeTheEyeTurnedToTheSideAsked) {
    QuestionPanel world;
    world.At("Eye")->SetPose({{1, 1.6f, 0}, Euler(30, 90, 0)});
    world.Handler()->_questionOffset = 0.6f;
    world.Handler()->ShowQuestion(-1, 40, -1);
    // Heading 90 - 40 = 50 degrees, level however the head is tilted, 0.6 m away.
    const Ref<Object> panel = world.At("Panel");
    EXPECT_THAT(panel->Position(),
                IsAt(1 + 0.6f * std::sin(glm::radians(50.0f)), 1.6f, 0.6f * std::cos(glm::radians(50.0f))));
    EXPECT_NEAR(panel->Forward().y, 0, 1e-4f);
    EXPECT_TRUE(panel->IsActive());
}

/// A trainer and a trainee in a room, each with the question panel open.
struct PanelRoom : Users {
    SimulatedRelay relay{{.lag = 40ms, .loss = 0.05, .seed = 5}};
    std::vector<std::unique_ptr<FakePlatform>> platforms;

    PanelRoom() {
        advanceNetwork = [this](Seconds step) { relay.Advance(step); };
        for (const char* name : {"Trainer", "Asha"}) {
            User& user = Add(name);
            const World::Scope scope{user};
            platforms.push_back(
                std::make_unique<FakePlatform>(all.size() == 1 ? e_UserRole::trainer : e_UserRole::trainee));
            user.Open(Panel(100));
            user.Room().Connect({.userName = user.user, .connect = relay.Connector()});
            EXPECT_TRUE(RunUntil([&] { return user.Room().IsConnected(); }));
            if (all.size() == 1) {
                user.Room().CreateRoom("QP12AB");
            } else {
                user.Room().JoinRoom("QP12AB");
            }
            EXPECT_TRUE(RunUntil([&] { return user.Room().InRoom(); }));
        }
    }
    ~PanelRoom() {
        while (!all.empty()) {
            platforms.pop_back();
            all.pop_back();
        }
    }
    User& operator[](size_t i) { return *all[i]; }
    /// The trainer's fingertip pokes the trainer's Yes, frame by frame of the whole room.
    void TrainerPokesYes() {
        User& trainer = *all[0];
        const Vec3 middle = trainer.At("Yes")->Position();
        for (const float z : {-0.1f, -0.05f, 0.0f, 0.02f, 0.0f, -0.05f, -0.1f}) {
            {
                const World::Scope scope{trainer};
                trainer.At("Fingertip")->SetPosition(middle + Vec3{0, 0, z});
            }
            Run(60ms);
        }
    }
};

TEST(QuestionHandler, InARoomTheOthersAnswerCountsWhereTheQuestionIsShownOrOnceItIs) {
    for (const bool shownToAsha : {true, false}) {
        SCOPED_TRACE(shownToAsha ? "shown to Asha" : "hidden from Asha");
        PanelRoom room;
        if (!shownToAsha) {
            const World::Scope scope{room[1]};
            room[1].At("Panel")->Hide();
        }
        room.TrainerPokesYes();
        room.Run(1s);
        EXPECT_EQ(room[0].At<QuestionHandler>("Panel")->_questionNumber, 1);
        EXPECT_EQ(room[1].At<QuestionHandler>("Panel")->_questionNumber, shownToAsha ? 1 : 0);
        if (shownToAsha) continue;
        {
            const World::Scope scope{room[1]};
            room[1].At<QuestionHandler>("Panel")->ShowQuestion(nullptr, -1);
        }
        room.Run(0.2s);
        EXPECT_EQ(room[1].At<QuestionHandler>("Panel")->_questionNumber, 1);
    }
}

}  // namespace
}  // namespace tavik
