#include "Framework/Platform/Questions/EvaluationHandler.h"
#include "Framework/Platform/SignIn/Platform.h"
#include "Framework/Platform/Widgets/NetworkedVRButton.h"
#include "Tests/Platform/EvaluationPoster.h"
#include "Tests/Platform/Fingertip.h"

namespace tavik {
namespace {

using Questions::EvaluationHandler;
using ::testing::Each;
using ::testing::SizeIs;

// The evaluation 0.5 m ahead of the rig, facing it. Its four questions have the right answers yes, no,
// "Gloves" and no; the third is asked with text options.
constexpr auto kQuiz = R"(
- id: Evaluation
  use: furniture/evaluation
  at: [0, 1.5, 0.5]
  with:
    questions:
      questions:
        - {_question: "Is a helmet worn here?", _answer: true, _voiceover: shared/sounds/chime,
           _sprite: examples/furniture/pictures/helmet.png}
        - {_question: "May a guard be removed while the belt runs?", _answer: false}
        - {_question: "What protects the hands?", _isTextOptions: true, _answer: true,
           _correctAnswerText: Gloves, _wrongAnswerText: Goggles}
        - {_question: "May a cracked helmet be worn?", _answer: false}
)";

/// The quiz, with the platform object beside it when there is a service to post to; a fingertip answers.
struct QuizWorld : TestWorld, Trainee {
    Ref<EvaluationWorkflow> poster;

    /// Without a `baseUrl` there is no platform object, as when a module is opened on its own.
    explicit QuizWorld(const std::string& baseUrl = "", const std::string& token = "")
        : Trainee{static_cast<TestWorld&>(*this)} {
        if (!baseUrl.empty()) {
            poster = AddSignedInPlatform(*this, baseUrl, token);
            // A scene from text has no number in the catalogue, which the quiz's own is refused for.
            poster->Initialize(28);
        }
        Open(std::string{kFingerRig} + kQuiz);
        Run(kFrame * 2);
    }

    Ref<EvaluationHandler> Handler() const { return At<EvaluationHandler>("Evaluation/Quiz"); }
    std::string Shown() const { return At<Text>("Evaluation/_questionText")->text; }
    void Press(const std::string& button) { Poke(*this, *At("Evaluation/" + button), 0.02f); }
};

struct Events {
    std::vector<std::string> order;
    Owner listener;
    Recording<Asset<const AudioClip>> set{EvaluationHandler::OnQuestionSet()};

    Events() {
        EvaluationHandler::OnCorrectAnswered().Add(&listener, [this] { order.push_back("right"); });
        EvaluationHandler::OnWrongAnswered().Add(&listener, [this] { order.push_back("wrong"); });
        EvaluationHandler::OnEvaluationEnd().Add(&listener, [this] { order.push_back("end"); });
    }
};

TEST(EvaluationHandler, EveryAnswerMovesOnAndOnlyTheRightOnesCount) {
    QuizWorld world;
    Events events;
    world.Handler()->StartEvaluation();
    world.Run(TestWorld::kFrame);
    ASSERT_THAT(events.set, SizeIs(1));
    EXPECT_EQ(events.set[0]->name, "shared/sounds/chime");
    const Ref<Image> picture = world.At<Image>("Evaluation/_image");
    ASSERT_NE(picture->sprite, nullptr);
    EXPECT_EQ(picture->sprite->Width(), 288);

    world.Press("Yes");
    EXPECT_EQ(world.Shown(), "May a guard be removed while the belt runs?");
    EXPECT_EQ(picture->sprite, nullptr);
    world.Press("Yes");
    // A wrong answer moves on just as a right one does, here to the text options.
    EXPECT_EQ(world.Shown(), "What protects the hands?");
    EXPECT_EQ(world.At<Text>("Evaluation/Correct/_correctOptionText")->text, "Gloves");
    EXPECT_FALSE(world.At<BoxCollider>("Evaluation/Yes")->IsEnabled());
    world.Press("Correct");
    EXPECT_EQ(world.Handler()->_questionNumber, 3);
    EXPECT_TRUE(world.At("Evaluation/Quiz")->IsActive());
    world.Press("No");

    EXPECT_THAT(events.order, ElementsAre("right", "wrong", "right", "right", "end"));
    // The voice-over of each later question; none for those without one.
    EXPECT_THAT(events.set, SizeIs(4));
    EXPECT_EQ(events.set[1], nullptr);
    EXPECT_EQ(world.Handler()->score, 3);
    EXPECT_EQ(world.Handler()->_questionNumber, 0);
    EXPECT_FALSE(world.At("Evaluation/Quiz")->IsActive());
    EXPECT_THAT(world.log, Contains(HasSubstr("was not posted: there is no platform")));
}

TEST(EvaluationHandler, TheScoreBoardSaysHowManyOfAllWereRight) {
    QuizWorld world;
    Owner listener;
    // As a step does: the board goes up on the quiz that has just hidden itself, whatever the last answer.
    EvaluationHandler::OnEvaluationEnd().Add(&listener, [&] {
        world.At("Evaluation/Quiz")->Show();
        world.Handler()->ShowScore();
    });
    world.Handler()->StartEvaluation();
    world.Run(TestWorld::kFrame);
    for (const char* button : {"No", "Yes", "Correct", "Yes"}) world.Press(button);
    world.Run(TestWorld::kFrame);

    EXPECT_TRUE(world.At("Evaluation/_scoreBoard")->IsActive());
    EXPECT_FALSE(world.At("Evaluation/_questionScreen")->IsActiveSelf());
    EXPECT_EQ(world.At<Text>("Evaluation/scoreNumberText")->text, "1");
    EXPECT_EQ(world.At<Text>("Evaluation/scoreText")->text, "आपने 1/4 प्रश्नों का सही उत्तर दिया");
}

TEST(EvaluationHandler, ARoomsAnswersHeardBeforeThisMembersQuizBeginsAreJudgedInTurnOnceItDoes) {
    QuizWorld world;
    Events events;
    // Before the quiz is started here: what another member's answers to its first two questions run here.
    world.At("Evaluation/Quiz")->Hide();
    world.At<VRButtonNet>("Evaluation/Yes")->ReleasedOn(0);
    world.At<VRButtonNet>("Evaluation/Yes")->ReleasedOn(1);
    world.Run(TestWorld::kFrame);
    EXPECT_THAT(events.order, IsEmpty());
    EXPECT_EQ(world.Handler()->_questionNumber, 0);

    world.Handler()->StartEvaluation();
    world.Run(TestWorld::kFrame * 3);
    EXPECT_THAT(events.order, ElementsAre("right", "wrong"));
    EXPECT_EQ(world.Handler()->_questionNumber, 2);

    // While the score board has taken the questions' place, one that is not asked answers nothing.
    world.Handler()->ShowScore();
    world.At<VRButtonNet>("Evaluation/Yes")->ReleasedOn(1);
    world.Run(TestWorld::kFrame);
    EXPECT_EQ(world.Handler()->_questionNumber, 2);
}

TEST(EvaluationHandler, PostsTheScoreOfWhetherTheAnswerWasRightAndTheResponseOfTheButton) {
    ClassroomService classroom;
    const std::string token =
        classroom.store.NewToken(classroom.store.FindUser("ravi")->id, WallClock::now());
    QuizWorld world{classroom.baseUrl, token};
    Recording submitted{world.poster->onEvaluationSubmitted};
    world.Handler()->StartEvaluation();
    world.Run(TestWorld::kFrame);
    for (const char* button : {"Yes", "Yes", "Incorrect", "No"}) world.Press(button);
    ASSERT_TRUE(RunUntilAnswered(world, [&] { return submitted.size() == 4; }));
    EXPECT_THAT(submitted, Each(true));

    struct Row {
        const char* question;
        bool answer;
        int response;
        int score;
    };
    // Right and wrong, for a question whose right answer is true and for one whose right answer is false.
    const Row expected[] = {
        {"Is a helmet worn here?", true, 1, 1},
        {"May a guard be removed while the belt runs?", false, 1, 0},
        {"What protects the hands?", true, 0, 0},
        {"May a cracked helmet be worn?", false, 0, 1},
    };
    std::vector<StoredAnswer> answers = classroom.store.Answers();
    ASSERT_THAT(answers, SizeIs(4));
    std::ranges::sort(answers, {}, &StoredAnswer::stepId);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].question);
        EXPECT_EQ(answers[i].stepId, i);
        EXPECT_EQ(answers[i].module, 28);
        EXPECT_EQ(answers[i].user, classroom.store.FindUser("ravi")->id);
        EXPECT_EQ(answers[i].score, expected[i].score);
        EXPECT_THAT(answers[i].data, HasSubstr(Format(R"("response": {},)", expected[i].response)));
        EXPECT_THAT(answers[i].data, HasSubstr(expected[i].question));
    }
    EXPECT_THAT(answers[2].data, HasSubstr(R"("Gloves",)"));
    EXPECT_EQ(world.Handler()->score, 2);
}

TEST(EvaluationHandler, WithTheServiceDownEveryFailedPostIsLoggedAndTheEvaluationStillEnds) {
    QuizWorld world{StoppedServiceUrl(), "token-1"};
    Events events;
    Recording submitted{world.poster->onEvaluationSubmitted};
    world.Handler()->StartEvaluation();
    world.Run(TestWorld::kFrame);
    for (const char* button : {"Yes", "No", "Correct", "No"}) world.Press(button);
    EXPECT_THAT(events.order, ElementsAre("right", "right", "right", "right", "end"));

    ASSERT_TRUE(RunUntilAnswered(world, [&] { return submitted.size() == 4; }));
    EXPECT_THAT(submitted, Each(false));
    EXPECT_EQ(FailedPosts(world), 4);
}

}  // namespace
}  // namespace tavik
