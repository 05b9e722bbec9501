/*
 * Plays the M key into a world signed in to a ClassroomService and follows the sample answers from
 * CallAnswer to the service's store. Posting takes more than the frame of the release, so each
 * round releases the key, waits for the "Submit clicked" lines in the log and only then reads the
 * store.
 */
#include "Engine/Interaction/DeveloperKeys.h"
#include "Framework/Platform/Menus/CallAnswer.h"
#include "Tests/Platform/SignInWorld.h"

namespace tavik {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(CallAnswer, ReleasingMPostsTheTwoSampleAnswersForTheScenesModule) {
    ClassroomService classroom;
    SignInWorld world{classroom.baseUrl};
    // As the platform object of the menu holds it.
    world.platform->evaluation = world.CreateObject("Evaluation", world.holder)->Add<EvaluationWorkflow>();
    world.CreateObject("Check")->Add<CallAnswer>([](CallAnswer& added) { added.module = 30; });
    world.Run(TestWorld::kFrame);
    world.platform->ReportAPIToken(
        classroom.store.NewToken(classroom.store.FindUser("ravi")->id, WallClock::now()));

    DeveloperKeys& keys = world.Get<DeveloperKeys>();
    // EndFrame comes after the world has run, so a press or release made before the call can still
    // be seen in that frame.
    const auto frame = [&] {
        world.Run(TestWorld::kFrame);
        keys.EndFrame();
    };
    keys.Press("M");
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_THAT(classroom.store.Answers(), IsEmpty()) << "not while it is held";
    keys.Release("M");
    frame();
    // Counts over the whole log, which is not cleared between rounds: 2 after the first release, 4
    // after the second.
    const auto submitted = [&] {
        return std::ranges::count_if(world.log, [](const std::string& line) {
            return line.find("Submit clicked") != std::string::npos;
        });
    };
    ASSERT_TRUE(RunUntilAnswered(world, [&] { return submitted() == 2; }));

    std::vector<StoredAnswer> answers = classroom.store.Answers();
    // The two posts may be stored in either order, so they are sorted before being checked by
    // position.
    std::ranges::sort(answers, {}, &StoredAnswer::stepId);
    ASSERT_EQ(answers.size(), 2u);
    for (const StoredAnswer& answer : answers) {
        EXPECT_EQ(answer.module, 30);
        EXPECT_EQ(answer.score, 1);
        EXPECT_THAT(answer.data, HasSubstr(R"("response": 1,)"));
    }
    EXPECT_EQ(answers[0].stepId, 1);
    EXPECT_EQ(answers[1].stepId, 2);
    EXPECT_THAT(answers[1].data, HasSubstr("आँखों से"));
    // A press and release within one frame counts as well; a frame without one sends nothing.
    keys.Press("M");
    keys.Release("M");
    frame();
    frame();
    ASSERT_TRUE(RunUntilAnswered(world, [&] { return submitted() == 4; }));
    EXPECT_EQ(classroom.store.Answers().size(), 4u);
}

}  // namespace
}  // namespace tavik
