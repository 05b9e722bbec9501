/*
 * Checks which modules are started from the menu, and how a MenuRoad reports quiz answers that the
 * service does not hold. The answer tests open a module, read the trainer's token from the
 * preferences, post answers through a second, signed-in platform and then ask MissingAnswers. That
 * call gets a function that runs a frame and a time to wait, and returns an empty string once
 * nothing is missing.
 */
#include "App/OpenModule.h"
#include "Engine/Web/PreferenceStore.h"
#include "Framework/Platform/Questions/EvaluationHandler.h"
#include "Tests/Platform/EvaluationPoster.h"
#include "Tools/Playthrough/MenuRoad.h"
#include "Tools/Program/ContentFolders.h"

namespace tavik {
namespace {

using ::testing::Each;

TEST(MenuRoad, TheProductsTrainingsStartFromTheMenuAndTheExamplesOnTheirOwn) {
    TestWorld world;
    for (const auto& [module, fromTheMenu] : {std::pair{"plant-1", true}, std::pair{"demo", false},
                                              std::pair{"pc-builder", false}, std::pair{"menu", false}}) {
        EXPECT_EQ(StartsFromTheMenu(world.GetContent(), module), fromTheMenu) << module;
    }
    // An unknown module is an error, not simply one that does not start from the menu.
    EXPECT_THROW(StartsFromTheMenu(world.GetContent(), "no-such-module"), std::invalid_argument);
}

TEST(MenuRoad, NamesEachAnswerThatTheServiceDoesNotHoldUntilItHoldsThemAll) {
    TestWorld world;
    MenuRoad road{world, "furniture-sample", ContentFolders("").front()};
    const auto loading = OpenModule(world, "furniture-sample");
    ASSERT_TRUE(world.RunUntil([&] { return loading->done; }));
    const auto& questions =
        world.At<Questions::EvaluationHandler>("Evaluation/Quiz")->_questionsObject->questions;
    ASSERT_EQ(questions.size(), 5u);
    // MissingAnswers has no loop of its own to rely on here: it moves the world on by calling
    // this.
    const auto frame = [&] { world.Frame(TestWorld::kFrame); };

    // Nothing posted: every question is named, with its words.
    const std::string none = road.MissingAnswers(frame, 0s);
    EXPECT_THAT(none, HasSubstr(Format("build index {}", world.SceneBuildIndex())));
    for (size_t i = 0; i < questions.size(); ++i) {
        EXPECT_THAT(none, HasSubstr(Format("{} \"{}\"", i, questions[i].GetQuestion())));
    }

    // Four reach the service under the signed-in trainer; the fifth goes for another scene.
    std::string token;
    {
        // The current preferences belong to the current world, so the world is made current for
        // the read.
        const World::Scope scope{world};
        token = Preferences::Current().Get("token").value_or("");
    }
    ASSERT_FALSE(token.empty()) << "the first start stores the trainer's token";
    const Ref<EvaluationWorkflow> poster = AddSignedInPlatform(world, Platform::Settings().baseUrl, token);
    world.Run(TestWorld::kFrame);
    // Set up before anything is posted, because a recording holds just the events raised after it
    // was made.
    Recording submitted{poster->onEvaluationSubmitted};
    // Posts the questions from `from` up to but not including `to`, under the build index last
    // given to Initialize: (0, 4) sends questions 0 to 3.
    const auto post = [&](int scene, int from, int to) {
        poster->Initialize(scene);
        for (int i = from; i < to; ++i) {
            poster->SubmitResponse(i, questions[i].GetQuestion(), {"True", "False"}, 1, 1);
        }
    };
    post(world.SceneBuildIndex(), 0, 4);
    // The service gets a fifth answer, but under the next build index, so question 4 must still
    // count as missing for this scene.
    post(world.SceneBuildIndex() + 1, 4, 5);
    ASSERT_TRUE(RunUntilAnswered(world, [&] { return submitted.size() == 5; }));
    EXPECT_THAT(submitted, Each(true));
    const std::string last = road.MissingAnswers(frame, 0s);
    EXPECT_THAT(last, HasSubstr(Format("question 4 \"{}\"", questions[4].GetQuestion())));
    EXPECT_THAT(last, Not(HasSubstr("question 0")));

    // No frame runs between this post and the question below, so the answer can arrive only while
    // MissingAnswers runs frames.
    post(world.SceneBuildIndex(), 4, 5);
    EXPECT_EQ(road.MissingAnswers(frame, 10s), "") << "an answer on its way is waited for";
}

TEST(MenuRoad, InAClassroomEachMembersAnswersAreLookedForUnderItsOwnName) {
    TestWorld trainer, trainee;
    // Both roads share one service, so the answers of one member are there to be mistaken for the
    // other's.
    const auto service = std::make_shared<LoopbackService>(ContentFolders("").front());
    MenuRoad trainerRoad{trainer, "furniture-sample", service, "Trainer", e_UserRole::trainer};
    MenuRoad traineeRoad{trainee, "furniture-sample", service, "Trainee1", e_UserRole::trainee};
    std::vector<std::string> questions;
    std::string token;
    for (TestWorld* world : {&trainer, &trainee}) {
        // Two worlds exist at once, so each is made current before its module is opened and run.
        const World::Scope scope{*world};
        const auto loading = OpenModule(*world, "furniture-sample");
        ASSERT_TRUE(world->RunUntil([&] { return loading->done; }));
    }
    {
        const World::Scope scope{trainer};
        token = Preferences::Current().Get("token").value_or("");
        // The wording is copied out here, so that the checks on the trainee's world need nothing
        // of the trainer's.
        for (const auto& question :
             trainer.At<Questions::EvaluationHandler>("Evaluation/Quiz")->_questionsObject->questions)
            questions.push_back(question.GetQuestion());
    }
    ASSERT_FALSE(token.empty()) << "the trainer's device has a token";
    const auto frame = [&] {
        // Both worlds move on together, each as the current one during its own frame.
        for (TestWorld* world : {&trainer, &trainee}) {
            const World::Scope scope{*world};
            world->Frame(TestWorld::kFrame);
        }
    };

    // Only the trainer answers: the trainee's answers are still missing, every one of them.
    {
        const World::Scope scope{trainer};
        const Ref<EvaluationWorkflow> poster =
            AddSignedInPlatform(trainer, Platform::Settings().baseUrl, token);
        trainer.Run(TestWorld::kFrame);
        Recording submitted{poster->onEvaluationSubmitted};
        poster->Initialize(trainer.SceneBuildIndex());
        for (size_t i = 0; i < questions.size(); ++i)
            poster->SubmitResponse(static_cast<int>(i), questions[i], {"True", "False"}, 1, 1);
        // Waits until the submission event has come once for each question, so the checks below do
        // not race the service.
        ASSERT_TRUE(RunUntilAnswered(trainer, [&] { return submitted.size() == questions.size(); }));
    }
    {
        const World::Scope scope{trainer};
        EXPECT_EQ(trainerRoad.MissingAnswers(frame, 0s), "");
    }
    // Stays current to the end of the test, as the trainee's road is asked from here on.
    const World::Scope scope{trainee};
    const std::string missing = traineeRoad.MissingAnswers(frame, 0s);
    EXPECT_THAT(missing, HasSubstr("no answer of Trainee1"));
    for (size_t i = 0; i < questions.size(); ++i)
        EXPECT_THAT(missing, HasSubstr(Format("{} \"{}\"", i, questions[i])));
}

}  // namespace
}  // namespace tavik
