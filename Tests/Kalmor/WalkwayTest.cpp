#include "Framework/Platform/Questions/QuestionHandler.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/kalmor-simulation/M3/Sim_ConveyorBeltWalkway.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// The walkway with its module from one step on, and no words at all: the clips that nothing says are
/// missing too.
std::string WalkwayFrom(int step) {
    return R"(
- include: plant/plant-3/scene
- use: plant/plant-3/module
  Sim_ConveyorBeltWalkway: {sounds: {class: SD_ConveyorBeltWalkway}}
  StepManager: {initialStepindex: )" +
           std::to_string(step) + "}\n";
}

/// The right answer of each walkway question, in the order of the places.
constexpr bool kRight[] = {false, false, false, true, true};

struct Walkway : TestWorld {
    explicit Walkway(int step, bool inRoom = false) : platform{e_UserRole::trainee, inRoom} {
        Open(WalkwayFrom(step));
        sim = Find<Sim_ConveyorBeltWalkway>();
        steps = Find<StepManager>();
        panel = sim->quesitonHandler;
    }

    std::string Step() const { return steps->Visits().back().name; }
    int SubStep() const { return steps->CurrentStep()->CurrentSubStep(); }
    bool Asked() {
        return RunUntil([&] { return panel->GetObject().IsActive(); }, 30s);
    }
    float Opacity(const Ref<Object>& object) const {
        return object->Get<MeshRenderer>()->OwnMaterial()->GetFloat("_Opacity");
    }

    FakePlatform platform;
    Ref<Sim_ConveyorBeltWalkway> sim;
    Ref<StepManager> steps;
    Ref<Questions::QuestionHandler> panel;
};

TEST(Walkway, APressOfTheNoticeBeforeItHasBeenReadCountsOnlyInARoomWhereItCameFromAnotherMember) {
    for (const bool inRoom : {false, true}) {
        SCOPED_TRACE(inRoom ? "in a room" : "alone");
        Walkway world{0, inRoom};
        world.Run(TestWorld::kFrame);
        world.sim->Disclaimer->ButtonReleased(true);
        world.Run(1s);
        EXPECT_EQ(world.SubStep(), inRoom ? 1 : 0);
        EXPECT_EQ(world.sim->PPEPanel->IsActiveSelf(), !inRoom);
    }
}

TEST(Walkway, EachPlaceWaitsForItsRightAnswerAndTheLastOneLeadsToTheQuiz) {
    Walkway world{1};
    const char* places[] = {"S1_ConveyorBeltWalkway", "S2", "S3", "S4", "S5"};
    for (int place = 0; place < 5; ++place) {
        ASSERT_TRUE(world.Asked()) << places[place];
        EXPECT_EQ(world.Step(), places[place]);
        // A wrong answer keeps the same question open.
        world.panel->GetAnswer(!kRight[place]);
        world.Run(3s);
        EXPECT_EQ(world.Step(), places[place]);
        EXPECT_EQ(world.SubStep(), 1);
        EXPECT_TRUE(world.panel->GetObject().IsActive());
        world.panel->GetAnswer(kRight[place]);
        EXPECT_FALSE(world.panel->GetObject().IsActive());
    }
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == "M3_ModuleEvaluation"; }, 60s));
    EXPECT_TRUE(world.RunUntil([&] { return world.sim->evaluationHandler->GetObject().IsActive(); }, 10s));
}

TEST(Walkway, TheSleeperWakesOnTheRightAnswerAndTheSpillIsClearedAfterIt) {
    Walkway world{1};
    const Ref<Object> marker = world.sim->SleepingWorker->Child(2);
    ASSERT_TRUE(world.Asked());
    EXPECT_TRUE(marker->IsActive());
    world.panel->GetAnswer(false);
    EXPECT_FALSE(marker->IsActive());
    EXPECT_FALSE(world.sim->Prohibition->IsActive());
    EXPECT_TRUE(world.sim->SleepingWorker->Get<AnimationPlayer>()->IsPlaying());

    ASSERT_TRUE(world.Asked());
    EXPECT_EQ(world.Step(), "S2");
    EXPECT_FALSE(world.sim->SleepingWorker->IsActive());
    EXPECT_TRUE(world.sim->Clinkers->Child(0)->IsActive());
    world.panel->GetAnswer(false);
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == "S3"; }));
    EXPECT_FALSE(world.sim->Clinkers->Child(0)->IsActive());
    EXPECT_FALSE(world.sim->Clinkers->Child(2)->IsActive());
    EXPECT_FALSE(world.sim->Clinkers->Get<MeshRenderer>()->IsEnabled());
    // Its part at the foot bridge is shown again later.
    EXPECT_TRUE(world.sim->Clinkers->IsActive());
}

TEST(Walkway, TheRailingFadesToShowTheDeckPlateWhichGoesBackOverItsOpening) {
    Walkway world{3};
    // The railing pulses while it is asked about, and its pulse is stopped before the fade.
    ASSERT_TRUE(world.Asked());
    world.panel->GetAnswer(false);
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == "S4"; }));
    ASSERT_TRUE(world.Asked());
    world.Run(2s);
    EXPECT_NEAR(world.Opacity(world.sim->Railing), 0.15f, 1e-3);
    // Its answers are a chime or a buzzer: the right one ends the question at once. Begun here, the
    // panel asks the second question, whose right answer is No.
    world.panel->GetAnswer(false);
    EXPECT_EQ(world.SubStep(), 2);
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == "S5"; }));
    EXPECT_NEAR(glm::length(world.sim->DeckPlate->Position()), 0.0f, 1e-5);
    world.Run(2s);
    EXPECT_NEAR(world.Opacity(world.sim->Railing), 1.0f, 1e-3);
}

TEST(Walkway, TheEndOfTheBeltShowsEachWorkerInTurnAndLeavesTheGuardAsItWas) {
    Walkway world{6};
    ASSERT_TRUE(world.RunUntil([&] { return world.sim->ClimberWorker->IsActive(); }));
    EXPECT_TRUE(world.sim->Clinkers->Child(1)->IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return world.sim->WalkingWorker->IsActive(); }));
    EXPECT_FALSE(world.sim->ClimberWorker->IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return world.sim->TailEndGuardWarning->IsActive(); }));
    EXPECT_FALSE(world.sim->WalkingWorker->IsActive());
    // Fading while the warning is explained, which without words lasts a second.
    world.Run(900ms);
    EXPECT_LT(world.Opacity(world.sim->TailEndGuard), 0.5f);
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == "M3_ModuleEvaluation"; }));
    world.Run(2s);
    EXPECT_FALSE(world.sim->TailEndGuardWarning->IsActive());
    EXPECT_NEAR(world.Opacity(world.sim->TailEndGuard), 1.0f, 1e-3);
}

}  // namespace
}  // namespace tavik
