#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/kalmor-simulation/M9/SidingGate.h"
#include "Implementations/kalmor-simulation/M9/SidingTrain.h"
#include "Implementations/kalmor-simulation/M9/Sim_Pointsman_Operator.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// The siding with its module from one step on. The words are left out, so each is over as soon as it has
/// begun; the chime is a clip of several seconds, so that a second call can come while it sounds.
struct Siding : TestWorld {
    explicit Siding(int step) {
        Open(R"(
- include: plant/plant-9/scene
- use: plant/plant-9/module
  Sim_Pointsman_Operator: {sounds: {class: SD_Pointsman_Operator, sfxChime: plant/plant-9/S2_VO18}}
  StepManager: {initialStepindex: )" +
             std::to_string(step) + "}\n");
        sim = Find<Sim_Pointsman_Operator>();
        steps = Find<StepManager>();
    }

    int Step() const { return steps->CurrentStep() ? steps->CurrentStep()->stepindex : -1; }
    int SubStep() const { return steps->CurrentStep()->CurrentSubStep(); }
    /// Waits out the chime of a sub-step that has just been ended.
    bool ReachesSubStep(int subStep) {
        return RunUntil([&] { return SubStep() == subStep; }, 10s);
    }
    void Snap(std::string_view zone, std::string_view piece) const { At<SnapZone>(zone)->Snapped(At(piece)); }
    void Touch(std::string_view thing) const { At<Interactable>(thing)->Touched(Ref<Interactor>{}); }
    /// Touches what a touch task shows, once it has shown and its chime has sounded.
    bool TouchWhenListened(std::string_view thing) {
        if (!RunUntil([&] { return At(thing)->IsActive(); }, 20s)) return false;
        Run(7s);
        Touch(thing);
        return true;
    }

    Ref<Sim_Pointsman_Operator> sim;
    Ref<StepManager> steps;
};

constexpr int kProtocols = 2, kDecoupling = 4;

TEST(PointsmanProtocols, EachIsEndedOnlyByItsOwnControlWhileItIsOnShowAndOnlyOnce) {
    Siding world{kProtocols};
    ASSERT_TRUE(world.ReachesSubStep(1));
    EXPECT_TRUE(world.sim->protocol_1->IsActive());

    // The hand brake wound on before its turn ends nothing.
    world.Touch("BrakeWheelGrip");
    world.Run(0.5s);
    EXPECT_EQ(world.SubStep(), 1);
    EXPECT_TRUE(world.sim->protocol_1->IsActive());

    // The stop board taken into its holder twice, the second time while the chime sounds: only the first
    // protocol ends, and the second is shown.
    world.Snap("StopBoardHolder", "StopBoard");
    EXPECT_FALSE(world.sim->protocol_1->IsActive());
    world.Run(0.5s);
    world.Snap("StopBoardHolder", "StopBoard");
    ASSERT_TRUE(world.ReachesSubStep(2));
    world.Run(8s);
    EXPECT_EQ(world.SubStep(), 2);
    EXPECT_TRUE(world.sim->protocol_2->IsActive());
    world.Snap("StopBoardHolder", "StopBoard");
    world.Run(0.5s);
    EXPECT_EQ(world.SubStep(), 2);

    // Each of the others by its own control, in turn, and the step is done.
    world.Touch("BrakeWheelGrip");
    ASSERT_TRUE(world.ReachesSubStep(3));
    EXPECT_FALSE(world.sim->protocol_2->IsActive());
    world.Snap("CrowbarPlace", "Crowbar");
    ASSERT_TRUE(world.ReachesSubStep(4));
    world.At<MyVRButtonKL>("HooterButton")->ButtonReleased();
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == kProtocols + 1; }, 10s));
    EXPECT_FALSE(world.sim->protocol_4->IsActive());
}

TEST(PointsmanDecoupling, TheDoorsMustBeAnsweredRightAndTheGradientCountsOnlyWhenItIsRead) {
    Siding world{kDecoupling};
    const Ref<Questions::QuestionHandler> panel = world.sim->questionHandler;
    ASSERT_TRUE(world.ReachesSubStep(1));
    EXPECT_TRUE(world.sim->skid->IsActive());
    EXPECT_TRUE(world.sim->skidGhost->IsActive());
    // The gradient board touched out of turn.
    world.Touch("gradient_1");
    world.Run(0.5s);
    EXPECT_EQ(world.SubStep(), 1);

    // The skid under the wheel, once the chime has sounded: the loose one and its outline go, the skid in
    // its place stays.
    world.Run(7s);
    world.Snap("skidGhost", "skid");
    EXPECT_FALSE(world.sim->skid->IsActive());
    EXPECT_FALSE(world.sim->skidGhost->IsActive());
    EXPECT_TRUE(world.At("SkidPlaced")->IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 2 && panel->GetObject().IsActive(); }, 20s));

    // A wrong answer keeps the question; the right one ends it.
    panel->GetAnswer(false);
    world.Run(1s);
    EXPECT_EQ(world.SubStep(), 2);
    EXPECT_TRUE(panel->GetObject().IsActive());
    panel->GetAnswer(true);
    ASSERT_TRUE(world.ReachesSubStep(3));

    ASSERT_TRUE(world.TouchWhenListened("couplingMechanism"));
    ASSERT_TRUE(world.ReachesSubStep(4));
    ASSERT_TRUE(world.TouchWhenListened("airValve"));
    ASSERT_TRUE(world.ReachesSubStep(5));
    ASSERT_TRUE(world.RunUntil([&] { return world.sim->gradient_1->IsActive(); }, 5s));
    // Read twice, the second time during its chime: the check ends, and the closing words end the step.
    world.Touch("gradient_1");
    world.Run(0.5s);
    world.Touch("gradient_1");
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == kDecoupling + 1; }, 20s));
    EXPECT_FALSE(world.sim->gradient_1->IsActive());
}

TEST(SidingGate, SwingsOverEachTimeItsTargetIsPutAwayAndCanBeShutByTheScene) {
    Siding world{1};
    const Ref<Object> target = world.sim->railwayGate;
    const Ref<SidingGate> gate = target->Get<SidingGate>();
    const auto turn = [&](std::string_view leaf) { return EulerAngles(world.At(leaf)->LocalRotation()).y; };
    EXPECT_FALSE(gate->IsOpen());

    target->Show();
    world.Run(0.1s);
    EXPECT_FALSE(gate->IsOpen()) << "showing the target moves nothing";
    target->Hide();
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_NEAR(turn("SouthLeaf"), 90, 0.1f);
    EXPECT_NEAR(turn("NorthLeaf"), 90, 0.1f);

    // Shut behind the train that came in, then opened and shut again round the one that leaves.
    gate->Shut();
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_NEAR(turn("SouthLeaf"), 0, 0.1f);
    for (const bool open : {true, false}) {
        target->Show();
        target->Hide();
        EXPECT_EQ(gate->IsOpen(), open);
    }
}

TEST(SidingTrain, LeavesOnlyAtTheSignalToGoAndNotAtTheOneToCoupleUp) {
    Siding world{1};
    const Ref<SidingTrain> train = world.At<SidingTrain>("Train");
    const Ref<Object> engine = world.At("Engine");
    const Vec3 standing = engine->Position();

    train->Signalled();
    world.Run(5s);
    EXPECT_THAT(engine->Position(), IsNear(standing, 1e-4f)) << "the first signal is to couple up";

    // The second sends it out west through the gate, its engine well past the boundary wall.
    train->Signalled();
    world.Run(20s);
    EXPECT_LT(engine->Position().x, -22 - 7.7f);
    EXPECT_NEAR(engine->Position().z, standing.z, 1e-4f);
    train->Signalled();
    world.Run(1s);
    EXPECT_EQ(train->Signals(), 3);
}

}  // namespace
}  // namespace tavik
