/*
 * Drives a five-question sheet through its static events and its option handler, and checks
 * question number, grade and end screen. A test opens the scene, raises the event that starts a
 * graded run at question 1, then answers questions 1 to 4 in order. Grade and events are reached
 * by static calls, not through the scene, so a reopened scene is tested for leftovers too.
 */
#include "Implementations/kalmor-simulation/M1/Questionnaire.h"
#include "Implementations/kalmor-simulation/M1/WrongWorkEthics.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

using namespace Questionnaire;

// The packing plant's questionnaire, with its starter, as its module has them.
constexpr auto kQuestionnaire = R"(
- {id: Point, at: [0, 0, 1]}
- {id: Starter, FinalEvaluationStarter: {positioner: Sheet, questionnaireManager: Sheet, _position: Point}}
- {id: Sheet, active: false, use: plant/plant-1/questionnaire}
)";

/// The right option of the graded questions 1 to 4.
constexpr int kRight[] = {2, 2, 2, 1};

struct Graded : TestWorld {
    Graded() { Start(); }

    void Start() {
        Open(kQuestionnaire);
        Run(kFrame);
    }
    void BeginGradedRun() {
        WrongWorkEthics::OnWorkEthicsEnd()(true);
        Run(kFrame);
    }
    // Needs a graded run standing at question 1, since each choice goes to whichever question is
    // current. A wrong choice is the next option round: 2 gives 2 % 4 + 1 = 3, and 1 gives 2.
    void Answer(bool rightly) {
        for (const int right : kRight) {
            At<OptionHandler>("Sheet")->OnOptionSelected(rightly ? right : (right % 4) + 1);
            Run(kFrame);
        }
    }
    bool Shown(const std::string& screen) const { return At(screen)->IsActive(); }
};

TEST(Questionnaire, AGradedRunStartsAtTheSecondQuestionAndPassesOnTheMarkOfAllFive) {
    Graded world;
    world.BeginGradedRun();
    EXPECT_EQ(world.At<QuestionnaireManager>("Sheet")->QuestionNumber, 1);
    world.Answer(true);
    EXPECT_TRUE(world.Shown("Pass"));
    EXPECT_FALSE(world.Shown("Fail"));
    // Question 0 is passed over, so four right answers make 4 of 5, which still passes.
    EXPECT_EQ(world.At<Text>("GradeText")->text, "Grade: 4 / 5");
}

TEST(Questionnaire, ARunOfTheModuleBeginsUngradedWithNoGradeFromTheRunBefore) {
    Graded world;
    world.BeginGradedRun();
    world.Answer(true);
    ASSERT_TRUE(world.Shown("Pass"));

    world.Start();
    // The sheet starts inactive; shown directly, without the event, it stays in practice at
    // question 0.
    world.At("Sheet")->Show();
    world.Run(TestWorld::kFrame);
    Recording wrong{OptionHandler::OnWrongOptionSelected()};
    // Practice: a wrong option leaves the question where it is.
    world.At<OptionHandler>("Sheet")->OnOptionSelected(4);
    EXPECT_THAT(wrong, ElementsAre(true));
    EXPECT_EQ(world.At<QuestionnaireManager>("Sheet")->QuestionNumber, 0);

    world.BeginGradedRun();
    world.Answer(false);
    EXPECT_TRUE(world.Shown("Fail"));
    EXPECT_FALSE(world.Shown("Pass"));
    EXPECT_EQ(GradeCalculator::GetGrade(), 0);
}

TEST(Questionnaire, IgnoresAnOptionChosenPastTheLastQuestion) {
    Graded world;
    world.BeginGradedRun();
    world.Answer(false);
    ASSERT_TRUE(world.Shown("Fail"));
    // Set up after the run has ended, so it can catch only a second end.
    Recording ended{OptionHandler::OnEvaluationEnd()};
    // Option 1 is right for question 4 and option 2 for questions 1 to 3, so a late choice still
    // graded against one of these could lift the grade from 0.
    world.At<OptionHandler>("Sheet")->OnOptionSelected(1);
    world.At<OptionHandler>("Sheet")->OnOptionSelected(2);
    EXPECT_THAT(ended, IsEmpty());
    EXPECT_EQ(GradeCalculator::GetGrade(), 0);
    EXPECT_TRUE(world.Shown("Fail"));

    // A retry asks all five from the first, with the grade at 0.
    world.At<EvaluationScreenManager>("Sheet")->OnRetryButtonClicked();
    EXPECT_EQ(world.At<QuestionnaireManager>("Sheet")->QuestionNumber, 0);
    EXPECT_FALSE(world.Shown("Fail"));
}

}  // namespace
}  // namespace tavik
