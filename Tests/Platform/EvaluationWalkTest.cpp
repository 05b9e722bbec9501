/*
 * Plays a whole module from loading to score board and compares the rows that the service holds
 * with what the board shows. SignedInModule puts the platform object in the world and opens the
 * module, and Play sends the automatic trainee through it while the answers are posted. Recording
 * therefore has to start before Play, and the world has to keep running afterwards until a result
 * has come for each answer.
 */
#include "App/OpenModule.h"
#include "Framework/Platform/Questions/EvaluationHandler.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Tests/Platform/EvaluationPoster.h"
#include "Tools/Playthrough/Trainee.h"

namespace tavik {
namespace {

using Questions::EvaluationHandler;
using ::testing::Each;
using ::testing::SizeIs;

/// The furniture sample, opened as the menu opens a training alone, with the platform object whose poster
/// sends the evaluation's answers to `baseUrl` under a signed-in trainee.
struct SignedInModule : TestWorld {
    Ref<EvaluationWorkflow> poster;

    // The TestWorld base is complete before the members are initialised, so the poster can be
    // built from *this here, and the platform object is in place before the module loads.
    SignedInModule(const std::string& baseUrl, const std::string& token)
        : poster{AddSignedInPlatform(*this, baseUrl, token)} {
        const auto loading = OpenModule(*this, "furniture-sample");
        EXPECT_TRUE(RunUntil([&] { return loading->done; }));
        // A constructor can't hold a fatal assertion, so a loading fault is recorded and the run
        // goes on.
        EXPECT_THAT(loading->faults, IsEmpty());
        Run(kFrame);
    }

    /// The automatic trainee plays the module's walkthrough to its end: it wears the kit, answers the first
    /// question wrongly and then rightly, and takes the evaluation.
    void Play() {
        const Sight sight{*this};
        Controls controls{Get<XrInput>()};
        const Walkthrough walkthrough = ModuleWalkthrough(GetContent(), "furniture-sample");
        Trainee trainee{sight, controls, walkthrough, {.frame = kFrame}, [this] { Frame(kFrame); }};
        try {
            trainee.Play();
        } catch (const Stuck& stuck) {
            // Records the failure without ending the test; both callers go on to assert that the
            // steps are finished.
            ADD_FAILURE() << stuck.what();
        }
    }

    std::string Board(std::string_view text) const { return At<Text>(Format("Evaluation/{}", text))->text; }
};

TEST(EvaluationWalk, TheServiceHoldsARowForEveryAnswerAndTheirScoresAreTheScoreBoards) {
    ClassroomService classroom;
    const int ravi = classroom.store.FindUser("ravi")->id;
    SignedInModule world{classroom.baseUrl, classroom.store.NewToken(ravi, WallClock::now())};
    Recording submitted{world.poster->onEvaluationSubmitted};
    world.Play();
    ASSERT_TRUE(world.Find<StepManager>()->IsFinished());

    const auto& questions = world.At<EvaluationHandler>("Evaluation/Quiz")->_questionsObject->questions;
    // The module can finish while posts are still under way, and reading the store at once could
    // miss rows.
    ASSERT_TRUE(RunUntilAnswered(world, [&] { return submitted.size() == questions.size(); }));
    std::vector<StoredAnswer> rows = classroom.store.Answers();
    ASSERT_THAT(rows, SizeIs(questions.size()));
    std::ranges::sort(rows, {}, &StoredAnswer::stepId);
    int scored = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // A step id is the question's position counted from 0, so after sorting row i belongs to
        // question i.
        EXPECT_EQ(rows[i].stepId, static_cast<int>(i));
        EXPECT_EQ(rows[i].user, ravi);
        EXPECT_EQ(rows[i].module, world.SceneBuildIndex());
        EXPECT_THAT(rows[i].data, HasSubstr(questions[i].GetQuestion()));
        scored += rows[i].score;
    }
    // The walkthrough answers two of the five wrongly.
    EXPECT_EQ(scored, 3);
    EXPECT_EQ(world.Board("scoreNumberText"), std::to_string(scored));
    EXPECT_EQ(world.Board("scoreText"),
              EvaluationHandler::ScoreSentence(scored, static_cast<int>(rows.size())));
    EXPECT_TRUE(world.At("Evaluation/_scoreBoard")->IsActive());
}

TEST(EvaluationWalk, WithTheServiceDownTheModuleStillEndsAndEveryAnswerThatWasNotTakenIsLogged) {
    SignedInModule world{StoppedServiceUrl(), "token-1"};
    Recording submitted{world.poster->onEvaluationSubmitted};
    world.Play();
    ASSERT_TRUE(world.Find<StepManager>()->IsFinished());
    ASSERT_TRUE(RunUntilAnswered(world, [&] { return submitted.size() == 5; }));
    EXPECT_THAT(submitted, Each(false));
    EXPECT_EQ(FailedPosts(world), 5);
    // The board does not depend on the service: it still says 3 of 5 although no post was taken.
    EXPECT_EQ(world.Board("scoreText"), EvaluationHandler::ScoreSentence(3, 5));
}

}  // namespace
}  // namespace tavik
