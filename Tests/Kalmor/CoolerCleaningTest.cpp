#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/kalmor-simulation/Common/InHand.h"
#include "Implementations/kalmor-simulation/M8/Sim_Pyro_Snowman_Cleaning_Safety.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// The cooler's hall with its module from the permit on, its voice-overs skipped as a trainer who prepares
/// the module skips them: only the fixed waits and the colleague's clip take time.
struct CoolerCleaning : TestWorld {
    explicit CoolerCleaning(int step = 1) {
        Open(R"(
- include: plant/plant-8/scene
- use: plant/plant-8/module
  Sim_Pyro_Snowman_Cleaning_Safety: {SkipVO: true}
  StepManager: {initialStepindex: )" +
             std::to_string(step) + "}\n");
        sim = Find<Sim_Pyro_Snowman_Cleaning_Safety>();
        steps = Find<StepManager>();
    }

    int Step() const { return steps->CurrentStep() ? steps->CurrentStep()->stepindex : -1; }
    int SubStep() const { return steps->CurrentStep()->CurrentSubStep(); }

    Ref<Sim_Pyro_Snowman_Cleaning_Safety> sim;
    Ref<StepManager> steps;
};

TEST(CoolerPermit, IsReadOnThreePagesThenHeldUpReadableAndTheWorkStepsPassStraightOnToTheQuiz) {
    CoolerCleaning world;
    Recording finished{world.sim->OnSimStepComplete};
    const Ref<Object> pages = world.sim->Panel->panel;
    const Ref<Object> colleague = world.sim->NPCAnims->GetObject();
    const Ref<Object> permit = world.sim->PTW;

    // The trainee stands at the barricade facing the cooler; the pages come after the two fixed seconds.
    world.Run(1.9s);
    EXPECT_FALSE(pages->IsActive());
    world.Run(0.2s);
    ASSERT_TRUE(pages->IsActive());
    const Ref<Camera> eye = plant::Eye(world);
    const Vec3 standing = eye->GetObject().Position() * Vec3{1, 0, 1};
    EXPECT_THAT(standing, IsNear(world.sim->S1_WarpPoint->Position(), 0.3f));
    EXPECT_FALSE(colleague->IsActive());
    EXPECT_FALSE(permit->IsActive());

    // Next through the three pages, and once more after the last.
    for (int page = 0; page < 3; ++page) {
        EXPECT_TRUE(pages->IsActive()) << "page " << page;
        world.sim->Panel->Next();
        world.Run(0.1s);
    }
    EXPECT_FALSE(pages->IsActive());
    EXPECT_EQ(world.SubStep(), 0);
    world.Run(1s);
    ASSERT_EQ(world.SubStep(), 1);

    // A second after the hand-over's words the colleague comes, and the permit after his clip and 2 s.
    world.Run(1.1s);
    EXPECT_TRUE(colleague->IsActive());
    EXPECT_FALSE(permit->IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return permit->IsActive(); }, 6s));
    world.Run(1.1s);
    const Vec3 sight = permit->Position() - eye->GetObject().Position();
    EXPECT_NEAR(glm::length(sight), 0.7f, 0.02f);
    // Its print faces the trainee, the top of the page up, and it has grown to twice A4.
    EXPECT_THAT(permit->Up(), IsAt(0, 0, -1, 0.01f));
    EXPECT_THAT(-permit->Right(), IsAt(0, 1, 0, 0.01f));
    EXPECT_THAT(permit->WorldScale(), IsAt(2, 1, 2, 0.01f));

    // Then both go, the permit's closing words are skipped, and the four steps of the work end as they
    // begin: the quiz's step is entered in the same moment.
    ASSERT_TRUE(world.RunUntil([&] { return !permit->IsActive(); }, 2s));
    EXPECT_FALSE(colleague->IsActive());
    EXPECT_EQ(world.Step(), 6);
    EXPECT_THAT(finished, ElementsAre(1, 2, 3, 4, 5));

    // More presses of Next after the batch change nothing.
    world.sim->Panel->Next();
    world.Run(0.5s);
    EXPECT_EQ(world.Step(), 6);
    EXPECT_FALSE(pages->IsActive());
}

TEST(CoolerQuiz, SpeaksItsOwnWordsAlsoWhenTheModuleSkipsItsVoiceOvers) {
    CoolerCleaning world{6};
    const Ref<AudioSource> voice = world.sim->audioManager->audioSource;
    // The fixed second after the teleport, then the introduction.
    world.Run(1.1s);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_EQ(voice->clip, world.sim->sounds->Q_Intro);
    ASSERT_TRUE(
        world.RunUntil([&] { return voice->clip == world.sim->sounds->Q_Task && voice->IsPlaying(); }, 20s));
    // The quiz opens with its first question's words.
    ASSERT_TRUE(world.RunUntil([&] { return world.sim->evaluationHandler->GetObject().IsActive(); }, 20s));
    world.Run(0.1s);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_NE(voice->clip, world.sim->sounds->Q_Task);
}

}  // namespace
}  // namespace tavik
