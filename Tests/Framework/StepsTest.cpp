/*
 * Runs modules through their steps and checks the order of events, who may start them, which step
 * lists are refused and what happens when a module goes away. Timed steps are driven by the
 * world's clock; Listening steps are driven by a bell, first through its own event and then
 * through the class event. What happened is read from the world's log, from recorded events and
 * from the step manager.
 */
#include "App/OpenModule.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Tests/Support/FakePlatform.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

class Bell : public Component {
public:
    EVENT(Rung);
    CLASS_EVENT(AnyRung);
};

/// Waits for the scene to call `Knock`, then for a bell; a routine of its first sub-step runs on meanwhile.
class Listening : public StepScript<SimScript> {
    SUB_STEPS(AwaitKnock, AwaitBell);

    Routine AwaitKnock() {
        // Knock ends the sub-step, not this routine. The wait goes on after that, and stepindex is
        // read only when it is over, perhaps after the step itself has ended.
        co_await Wait(5s);
        Log::Info("late line of step {}", stepindex);
    }

    Routine AwaitBell() {
        co_await Bell::AnyRung();
        Log::Info("bell");
        // The module goes while its own routine is still running, and the sub-step is completed
        // after that.
        if (sim->GetObject().tag == "Leaves") sim->GetObject().Destroy();
        CompleteInternalStep();
    }

    void Knock() { CompleteInternalStep(); }
    OPERATION(Knock);
};

struct ListeningModule : TestWorld {
    explicit ListeningModule(std::string_view tag = "Stays") {
        // The classes must be known before the scene text that names them is opened.
        classes->Add<Bell, Listening>();
        Open(Format(R"(
            - {id: Module, tag: {}, SimScript: ~, StepManager: {_steps: [Listening, Listening]}}
            - {id: Door, Bell: {Rung: Listening.Knock}})",
                    tag));
    }
};

std::string Module(std::string_view settings) {
    // The first step's class returns as the third, so the index tells the steps apart where the
    // class cannot.
    return Format(
        "- {Sim_NewModule: ~, StartSim: ~, StepManager: {_steps: [S1_Step1, S2_Step2, S1_Step1], {}}}",
        settings);
}

TEST(DemoModule, LogsItsWayThroughBothSteps) {
    TestWorld world;
    const auto load = OpenModule(world, "demo");
    world.RunUntil([&] { return load->done; });
    const auto sim = world.Find<SimScript>();
    sim->OnSimStepComplete.Add(sim, [](int index) { Log::Info("<step {}>", index); });
    sim->SimCompleted.Add(sim, [] { Log::Info("<module>"); });
    // Drops the lines from loading and keeps the step's first line; if that is not logged yet,
    // find gives the end and the whole log is cleared.
    world.log.erase(world.log.begin(), std::ranges::find(world.log, "Step1 OnEnter"));

    // Stops 20 ms short of two seconds, just before the second sub-step is due.
    world.Run(1980ms);
    EXPECT_THAT(world.log, ElementsAre("Step1 OnEnter", "InteranlStep1"));
    world.log.clear();
    world.Run(2s);
    EXPECT_THAT(world.log, ElementsAre("InternalStep2", "AllInternalstepcomplete", "Step1 OnExit",
                                       "StepComplete", "<step 0>", "Step2 OnEnter"));
    world.log.clear();
    // The last step raises no "<step 1>"; "<module>" stands for its end.
    world.Run(20ms);
    EXPECT_THAT(world.log, ElementsAre("Step2 OnExit", "StepComplete", "<module>", "All Steps Completed"));
}

TEST(StepManager, ReportsEveryFinishedStepButTheLast) {
    // The last index is 2: starting at 0 reports 0 and 1, starting at 1 reports 1, and starting at
    // 2 reports nothing.
    for (const auto& [first, reported] : {std::pair{0, std::vector{0, 1}}, {1, {1}}, {2, {}}}) {
        TestWorld world{Module(Format("initialStepindex: {}", first))};
        Recording finished{world.Find<SimScript>()->OnSimStepComplete};
        Recording completed{world.Find<SimScript>()->SimCompleted};
        world.Run(10s);
        EXPECT_THAT(finished, testing::ElementsAreArray(reported));
        EXPECT_EQ(completed.size(), 1u);
        EXPECT_TRUE(world.Find<StepManager>()->IsFinished());
    }
}

TEST(StepManager, WaitsForTheTrainersStartAndTakesItOnce) {
    TestWorld world{Module("StartAutomatically: false")};
    FakePlatform platform{e_UserRole::trainee};
    const auto manager = world.Find<StepManager>();

    world.Find<StartSim>()->OnSimStart();
    world.Run(3s);
    EXPECT_THAT(manager->Visits(), IsEmpty());

    platform.role = e_UserRole::trainer;
    world.Find<StartSim>()->OnSimStart();
    world.Run(3s);
    // By now step 0 is over and step 1 runs. Another start must neither go back nor add a visit to
    // those two.
    world.Find<StartSim>()->OnSimStart();
    EXPECT_EQ(manager->CurrentStep()->stepindex, 1);
    EXPECT_EQ(manager->Visits().size(), 2u);
}

TEST(StepManager, RejectsAStepListThatCannotRun) {
    for (const auto& [settings, message] : {
             std::pair{"_steps: []", "names no step"},
             {"_steps: [Nonesuch]", "unknown class 'Nonesuch'"},
             {"_steps: [StartSim]", "is not a StepScriptBase"},
             {"_steps: [Step1]", "a step of another module"},
             {"_steps: [S1_Step1], initialStepindex: 1", "out of range"},
         }) {
        EXPECT_THAT(TestWorld{}.TryOpen(Format("- {Sim_NewModule: ~, StepManager: {{}}}", settings)),
                    ElementsAre(HasSubstr(message)));
    }
}

TEST(InternalStepsHandler, EntersNestedAndRestarts) {
    TestWorld world;
    InternalStepsHandler walker;
    walker.EnterStepEvent.Add(&walker, [&](auto, EnterStepArgs args) {
        Log::Info("{} after {}", args.EnteredStepIndex, args.PreviousStepIndex);
        // Completing inside the enter event nests the calls: "1 done" and "2 after 1" are logged
        // before the event for 1 returns.
        if (args.EnteredStepIndex == 1) walker.CompleteInternalStep();
    });
    walker.CompleteStepEvent.Add(
        &walker, [](auto, CompleteStepArgs args) { Log::Info("{} done", args.CompletedStepIndex); });

    // With no sub-steps nothing is entered, and no completion is logged either.
    walker.Initialize(0);
    EXPECT_THAT(world.log, IsEmpty());
    walker.Initialize(3);
    walker.CompleteInternalStep();
    // Restarts while sub-step 2 is open: it gets no "done" line, and the previous index is -1
    // again.
    walker.Initialize(1);
    walker.CompleteInternalStep();
    EXPECT_THAT(world.log, ElementsAre("0 after -1", "0 done", "1 after 0", "1 done", "2 after 1",
                                       "0 after -1", "0 done", "AllInternalstepcomplete"));
}

TEST(Step, IsReachedByTheSceneAndItsRoutinesOutliveIt) {
    ListeningModule world;
    for (int step = 0; step < 2; ++step) {
        EXPECT_EQ(world.Find<StepManager>()->CurrentStep()->stepindex, step);
        world.Find<Bell>()->Rung();
        // The first call gets the class event, the second raises it. No time passes in this loop,
        // so both steps end with their five-second waits still pending.
        Bell::AnyRung()();
    }
    EXPECT_TRUE(world.Find<StepManager>()->IsFinished());
    world.log.clear();
    world.Run(6s);
    EXPECT_THAT(world.log, ElementsAre("late line of step 0", "late line of step 1"));
}

TEST(Step, EndsWithItsModuleInMidWait) {
    ListeningModule world;
    world.Find<Bell>()->Rung();
    world.At("Module")->Destroy();
    // Longer than the five-second wait, so a routine that outlived the module would log its late
    // line.
    world.Run(6s);
    world.Find<Bell>()->Rung();
    Bell::AnyRung()();
    EXPECT_THAT(world.log, IsEmpty());
}

TEST(Step, CanDestroyItsModuleFromAHandler) {
    ListeningModule world{"Leaves"};
    world.Find<Bell>()->Rung();
    Bell::AnyRung()();
    world.log.clear();
    world.Run(6s);
    EXPECT_FALSE(world.Find<StepManager>());
    EXPECT_THAT(world.log, IsEmpty());
}

TEST(Step, HearsOnlyItsOwnWorld) {
    ListeningModule first;
    first.Find<Bell>()->Rung();
    {
        ListeningModule second;
        second.Find<Bell>()->Rung();
        // The class event reaches the current world, here the second; the first is waiting for the
        // same bell and stays silent.
        Bell::AnyRung()();
        second.Run(1s);
        EXPECT_THAT(second.log, Contains("bell"));
        EXPECT_GT(second.Now(), first.Now());
    }
    EXPECT_THAT(first.log, IsEmpty());
    // With the second world gone, the same call reaches the first.
    Bell::AnyRung()();
    EXPECT_THAT(first.log, Contains("bell"));
}

}  // namespace
}  // namespace tavik
