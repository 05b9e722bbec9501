#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/kalmor-simulation/M7/Sim_FireWatcher.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// The yard by the silo with its module from one step on, and no words at all: every voice-over is over as
/// soon as it has begun.
struct FireWatch : TestWorld {
    explicit FireWatch(int step) {
        Open(R"(
- include: plant/plant-7/scene
- use: plant/plant-7/module
  Sim_FireWatcher: {sounds: {class: SD_FireWatcher}}
  StepManager: {initialStepindex: )" +
             std::to_string(step) + "}\n");
        sim = Find<Sim_FireWatcher>();
        steps = Find<StepManager>();
        questions = sim->questionHandler;
    }

    int Step() const { return steps->CurrentStep() ? steps->CurrentStep()->stepindex : -1; }
    int SubStep() const { return steps->CurrentStep()->CurrentSubStep(); }
    bool Asked() const { return questions->GetObject().IsActive(); }
    /// The question on show is the module's question number `index`.
    bool Shows(int index) const {
        return questions->_questionText->text ==
               questions->_questionsObject->questions.at(index).GetQuestion();
    }
    void RaiseTheAlarm() const { sim->S4_FireSwitchCollider->_OnTriggerEnter(); }

    Ref<Sim_FireWatcher> sim;
    Ref<StepManager> steps;
    Ref<Questions::QuestionHandler> questions;
};

constexpr int kBarricade = 2, kEvacuation = 3, kInflammables = 4;

TEST(FireWatchBarricade, AWrongAnswerEndsOnlyItsQuestionAndTheNextStepsAskTheirOwn) {
    FireWatch world{kBarricade};
    ASSERT_TRUE(world.RunUntil([&] { return world.sim->Panel->panel->IsActive(); }, 10s));
    world.sim->Panel->Next();
    ASSERT_TRUE(world.RunUntil([&] { return world.Asked(); }, 10s));
    EXPECT_TRUE(world.Shows(0));

    // Leaving the area open is wrong; the panel goes at once, and a second answer that still arrives, wrong
    // or right, ends nothing more.
    world.questions->GetAnswer(true);
    EXPECT_FALSE(world.Asked());
    world.questions->GetAnswer(true);
    world.questions->GetAnswer(false);
    world.Run(2s);
    EXPECT_EQ(world.Step(), kBarricade);
    EXPECT_EQ(world.SubStep(), 2);

    // The second page stays until it is read, and its Next ends the step.
    world.Run(5s);
    EXPECT_EQ(world.Step(), kBarricade);
    EXPECT_TRUE(world.sim->Panel->panel->IsActive());
    world.sim->Panel->Next();
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == kEvacuation; }, 5s));
    EXPECT_FALSE(world.sim->Panel->panel->IsActive());

    // The bystanders' question follows; a wrong answer there only buzzes.
    ASSERT_TRUE(world.RunUntil([&] { return world.Asked(); }, 10s));
    EXPECT_TRUE(world.Shows(1));
    world.questions->GetAnswer(false);
    world.Run(1s);
    EXPECT_EQ(world.SubStep(), 1);
    EXPECT_TRUE(world.Shows(1));
    world.questions->GetAnswer(true);
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == kInflammables; }, 10s));

    // And the inflammables' question comes after the alarm.
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 3; }, 60s));
    world.Run(2.5s);
    world.RaiseTheAlarm();
    ASSERT_TRUE(world.RunUntil([&] { return world.Asked(); }, 10s));
    EXPECT_TRUE(world.Shows(2));
}

TEST(FireWatchAlarm, CountsOnlyOnceTheTrainerHasAskedForItAndOnlyOnce) {
    FireWatch world{kInflammables};
    ASSERT_TRUE(world.RunUntil([&] { return world.sim->S4_Fire->IsActive(); }, 60s));
    // Pressed while the view is still black on the way to the alarm, it does nothing.
    world.RaiseTheAlarm();
    world.Run(0.5s);
    EXPECT_EQ(world.SubStep(), 3);
    EXPECT_TRUE(world.sim->S4_Fire->IsActive());

    world.Run(2s);
    world.RaiseTheAlarm();
    world.Run(0.1s);
    EXPECT_FALSE(world.sim->S4_Fire->IsActive());
    EXPECT_FALSE(world.sim->S4_NPC->IsActive());
    ASSERT_EQ(world.SubStep(), 4);
    // A second press while the question waits ends nothing.
    world.RaiseTheAlarm();
    world.Run(2s);
    EXPECT_EQ(world.SubStep(), 4);
}

}  // namespace
}  // namespace tavik
