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

TEST(TruckLoadingKeys, ATouchByEitherHandPutsTheKeyInTheRightHandAndTheStepPutsItBack) {
    TruckLoading world{3};
    const Ref<Sim_Truck_Loading>& sim = world.sim;
    const Ref<Object> home = sim->iikey->Parent();
    ASSERT_TRUE(world.RunUntil([&] { return sim->keyCollider->IsEnabled(); }, 30s));
    ASSERT_EQ(world.SubStep(), 1);

    // The left hand touches it, twice.
    const Ref<Interactor> left = sim->leftHand->GetInChildren<Interactor>(Search::All);
    sim->ifkey->FirstTouched(left);
    sim->ifkey->FirstTouched(left);
    EXPECT_EQ(sim->iikey->Parent(), sim->rightHand);
    EXPECT_THAT(sim->iikey->LocalPosition(), IsNear(Vec3{-0.0295f, -0.0123f, 0.0347f}, 1e-4f));
    EXPECT_LT(Angle(sim->iikey->LocalRotation(), Euler(0, -120, -90)), 0.1f);
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 2; }, 5s));

    // Into the key box, once it has opened.
    ASSERT_TRUE(world.RunUntil([&] { return sim->keySnapZone->IsActive(); }, 30s));
    ASSERT_TRUE(sim->keySNF->Snap(sim->ifkey));
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 3; }, 30s));
    EXPECT_TRUE(sim->shelfLock->IsActive());

    // The man at the truck: stopping him is the left-hand answer.
    ASSERT_TRUE(world.RunUntil([&] { return sim->questionHandler->GetObject().IsActive(); }, 30s));
    sim->questionHandler->GetAnswer(true);
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == 4; }, 30s));
    EXPECT_EQ(sim->iikey->Parent(), home);
    EXPECT_EQ(sim->keyParent, home);
    EXPECT_THAT(sim->iikey->LocalPosition(), IsNear(Vec3{0}, 1e-5f));
    EXPECT_FALSE(sim->key->IsActiveSelf());
}

}  // namespace
}  // namespace tavik
