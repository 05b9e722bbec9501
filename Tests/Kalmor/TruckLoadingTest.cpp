#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/kalmor-simulation/M5/Sim_Truck_Loading.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// The loading bay with its module from one step on, and no words at all: every voice-over is over as soon
/// as it has begun.
struct TruckLoading : TestWorld {
    explicit TruckLoading(int step) {
        Open(R"(
- include: plant/plant-5/scene
- use: plant/plant-5/module
  Sim_Truck_Loading: {sounds: {class: SD_Truck_Loading}}
  StepManager: {initialStepindex: )" +
             std::to_string(step) + "}\n");
        sim = Find<Sim_Truck_Loading>();
        steps = Find<StepManager>();
    }

    int Step() const { return steps->CurrentStep() ? steps->CurrentStep()->stepindex : -1; }
    int SubStep() const { return steps->CurrentStep()->CurrentSubStep(); }

    Ref<Sim_Truck_Loading> sim;
    Ref<StepManager> steps;
};

TEST(TruckLoadingEvaluation, IgnoresItsButtonWhileTheQuizRunsAndEndsOnlyAfterTheLastAnswer) {
    TruckLoading world{11};
    const Ref<Questions::EvaluationHandler> quiz = world.sim->evaluationHandler;
    ASSERT_TRUE(world.RunUntil([&] { return quiz->GetObject().IsActive(); }, 10s));
    ASSERT_EQ(world.SubStep(), 1);

    // Before any answer, and again half way.
    world.sim->EvalBtn->ButtonReleased(true);
    world.Run(1s);
    EXPECT_EQ(world.Step(), 11);
    EXPECT_EQ(world.SubStep(), 1);
    for (const bool answer : {false, false, true}) {
        quiz->GetAnswer(answer);
        world.Run(0.5s);
    }
    world.sim->EvalBtn->ButtonReleased(false);
    world.Run(1s);
    EXPECT_EQ(world.SubStep(), 1);
    EXPECT_FALSE(world.steps->IsFinished());

    // Right or wrong, the last three answers end the quiz, and then the module.
    for (const bool answer : {true, true, true}) {
        quiz->GetAnswer(answer);
        world.Run(0.5s);
    }
    EXPECT_TRUE(world.RunUntil([&] { return world.steps->IsFinished(); }, 10s));
    // A release after the end changes nothing.
    world.sim->EvalBtn->ButtonReleased(true);
    world.Run(1s);
    EXPECT_TRUE(world.steps->IsFinished());
}

TEST(TruckLoadingKit, CannotBeTakenUntilTheTrainerHasNamedIt) {
    TruckLoading world{0};
    const auto kitLive = [&] {
        bool any = false;
        for (const Ref<PPEKitWearer>& item : world.sim->KitManager->GetPPEKitWearers())
            any = any || item->Get<BoxCollider>()->IsEnabled();
        return any;
    };
    world.Run(1s);
    EXPECT_EQ(world.SubStep(), 0);
    EXPECT_FALSE(kitLive());
    world.sim->DisclaimerBtn->ButtonReleased(true);
    world.Run(0.1s);
    EXPECT_EQ(world.SubStep(), 1);
    EXPECT_FALSE(kitLive());
    EXPECT_TRUE(world.RunUntil(kitLive, 10s));
}

}  // namespace
}  // namespace tavik
