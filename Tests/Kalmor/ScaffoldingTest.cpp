#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/kalmor-simulation/M6/Sim_ScaffoldingErectorAndDismantlingSafety.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// The scaffold site with its module from one step on, and no words but the `clips` given, as "name: clip"
/// entries: every other voice-over is over as soon as it has begun.
struct Scaffold : TestWorld {
    explicit Scaffold(int step, const std::string& clips = "") {
        Open(R"(
- include: plant/plant-6/scene
- use: plant/plant-6/module
  Sim_ScaffoldingErectorAndDismantlingSafety: {sounds: {class: SD_ScaffoldingErectorAndDismantlingSafety, )" +
             clips + R"(}}
  StepManager: {initialStepindex: )" +
             std::to_string(step) + "}\n");
        sim = Find<Sim_ScaffoldingErectorAndDismantlingSafety>();
        steps = Find<StepManager>();
    }

    int Step() const { return steps->CurrentStep() ? steps->CurrentStep()->stepindex : -1; }
    int SubStep() const { return steps->CurrentStep()->CurrentSubStep(); }

    Ref<Sim_ScaffoldingErectorAndDismantlingSafety> sim;
    Ref<StepManager> steps;
};

constexpr int kIntroduction = 0, kErection = 2, kParts = 3, kTags = 6, kFoundations = 8, kMaterials = 9;

// The kit lies on the table before the trainee while the introduction plays; worn whole then, the kit step
// would wait for good for a kit that it never hears of.
TEST(ScaffoldIntroduction, KeepsTheKitOutOfReachUntilTheKitStep) {
    Scaffold world{kIntroduction};
    for (const Ref<PPEKitWearer>& item : world.sim->KitManager->GetPPEKitWearers()) {
        EXPECT_FALSE(item->Get<BoxCollider>()->IsEnabled()) << item->GetObject().Path();
    }
}

// Each loose part is offered in turn and fitted into its own place; the pipes stay where they were fitted
// until the third, when all three give way to the pipes as they stand in the scaffold.
TEST(ScaffoldErection, FitsEachPartInTurnAndShowsWhatItBecomes) {
    Scaffold world{kErection};
    auto& sim = *world.sim;
    struct Part {
        Ref<Object> root;
        Ref<SnapZone> zone;
        Ref<Collider> area;
        Ref<Object> becomes;
    };
    const Part parts[] = {
        {sim.RedTag, sim.RedTagFacade, sim.RedTag_CollisionArea, {}},
        {sim.WoodenBoard, sim.WoodenBoardFacade, sim.WoodenBoard_CollisionArea, sim.WoodenBoard_Pulse},
        {sim.SteelPlate, sim.SteelPlateFacade, sim.SteelPlate_CollisionArea, sim.BasePlate_Pulse},
        {sim.ScaffoldPipe_1, sim.ScaffoldPipe_1_Facade, sim.ScaffoldPipe_1_CollisionArea, {}},
        {sim.ScaffoldPipe_2, sim.ScaffoldPipe_2_Facade, sim.ScaffoldPipe_2_CollisionArea, {}},
        {sim.ScaffoldPipe_3, sim.ScaffoldPipe_3_Facade, sim.ScaffoldPipe_3_CollisionArea,
         sim.ScaffoldPipes_Pulse},
        {sim.Clamp, sim.ClampFacade, sim.Clamp_CollisionArea, sim.Clamp_Pulse},
    };
    int subStep = 1;
    for (const Part& part : parts) {
        ASSERT_TRUE(world.RunUntil([&] { return part.area->IsEnabled(); }, 20s)) << part.root->name;
        EXPECT_EQ(world.SubStep(), subStep);
        EXPECT_TRUE(part.root->Get<BoxCollider>()->IsEnabled());
        // Another part's place takes nothing of this one.
        EXPECT_FALSE(parts[subStep % 7].zone->Accepts(*part.root->Get<Interactable>()));
        ASSERT_TRUE(part.zone->Snap(part.root->Get<Interactable>()));
        world.Run(0.1s);
        EXPECT_FALSE(part.area->IsEnabled());
        if (part.becomes) EXPECT_TRUE(part.becomes->IsActive()) << part.root->name;
        if (part.root == sim.ScaffoldPipe_2) EXPECT_TRUE(sim.ScaffoldPipe_1->IsActive());
        ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() != subStep; }, 5s));
        ++subStep;
    }
    for (const Ref<Object>& pipe : {sim.ScaffoldPipe_1, sim.ScaffoldPipe_2, sim.ScaffoldPipe_3, sim.Clamp})
        EXPECT_FALSE(pipe->IsActive()) << pipe->name;
    EXPECT_TRUE(sim.RedTag->IsActive());
    EXPECT_FALSE(sim.Scaffolding->IsActive());
    EXPECT_TRUE(world.RunUntil([&] { return world.Step() == kParts; }, 10s));
}

// The level laid on the ledger is confirmed with the spirit level's own words, not the red tag's.
TEST(ScaffoldParts, ConfirmsTheSpiritLevelWithItsOwnWords) {
    Scaffold world{kParts, "S2_Task_0_Fin: shared/sounds/buzzer, S3_SpiritLevel_Fin: shared/sounds/pop"};
    const Ref<AudioSource> voice = world.sim->audioManager->audioSource;
    ASSERT_TRUE(world.RunUntil([&] { return world.sim->SpiritLevel_CollisionArea->IsEnabled(); }, 30s));
    ASSERT_TRUE(world.sim->SpiritLevel_Facade->Snap(world.sim->SpiritLevel->Get<Interactable>()));
    bool redTagsWords = false;
    ASSERT_TRUE(world.RunUntil(
        [&] {
            redTagsWords = redTagsWords || voice->clip == world.sim->sounds->S2_Task_0_Fin;
            return voice->clip == world.sim->sounds->S3_SpiritLevel_Fin && voice->IsPlaying();
        },
        3s));
    EXPECT_FALSE(redTagsWords);
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 3; }, 3s));
    EXPECT_FALSE(world.sim->SpiritLevel->IsActive());
}

// The erection hides the soil, and nothing else shows it again: what is explained pulsing must be seen.
TEST(ScaffoldFoundations, ShowsTheSoilThatItPulses) {
    Scaffold world{kFoundations};
    world.sim->Soil->GetObject().Hide();
    ASSERT_TRUE(world.RunUntil([&] { return world.sim->Soil->GetObject().IsActive(); }, 10s));
    EXPECT_EQ(world.SubStep(), 0);
}

// The drawing's button is heard once: a second release, then or while the pages are open, ends nothing.
TEST(ScaffoldMaterials, HearsTheDrawingsButtonOnce) {
    Scaffold world{kMaterials};
    ASSERT_TRUE(world.RunUntil([&] { return world.sim->BlueprintPanel->IsActive(); }, 20s));
    world.sim->BlueprintPanel_Button->ButtonReleased();
    world.sim->BlueprintPanel_Button->ButtonReleased();
    EXPECT_FALSE(world.sim->BlueprintPanel->IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 2; }, 5s));
    ASSERT_TRUE(world.RunUntil([&] { return world.sim->Panel->panel->IsActive(); }, 10s));
    world.sim->BlueprintPanel_Button->ButtonReleased();
    world.Run(5s);
    EXPECT_EQ(world.Step(), kMaterials);
    EXPECT_EQ(world.SubStep(), 2);
    EXPECT_TRUE(world.sim->Panel->panel->IsActive());
}

// Once the green tag hangs, the red one can no longer be taken, and a grab of it that still arrives takes
// nothing away and warns of nothing.
TEST(ScaffoldTags, LeavesTheRedTagBeOnceTheGreenOneHangs) {
    Scaffold world{kTags};
    ASSERT_TRUE(world.RunUntil([&] { return world.sim->DangerTag_Green_CollisionArea->IsEnabled(); }, 20s));
    ASSERT_TRUE(world.sim->DangerTag_Green_Facade->Snap(world.sim->DangerTag_Green->Get<Interactable>()));
    world.Run(0.1s);
    EXPECT_FALSE(world.sim->DangerTag_Red_Collider->IsEnabled());
    EXPECT_FALSE(world.sim->DangerTag_Green_CollisionArea->IsEnabled());
    EXPECT_FALSE(world.sim->DangerTag_Green_Ghost->IsActive());

    world.sim->DangerTag_Red->Get<Interactable>()->Grabbed(Ref<Interactor>{});
    world.Run(1s);
    EXPECT_TRUE(world.sim->DangerTag_Red->IsActive());
}

// A red tag grabbed before the green one is taken from the hand and gone, and the task stays open.
TEST(ScaffoldTags, TakesTheRedTagAwayAndWaitsForTheGreenOne) {
    Scaffold world{kTags};
    ASSERT_TRUE(world.RunUntil([&] { return world.sim->DangerTag_Red_Collider->IsEnabled(); }, 20s));
    world.sim->DangerTag_Red->Get<Interactable>()->Grabbed(Ref<Interactor>{});
    world.Run(0.2s);
    EXPECT_TRUE(world.sim->DangerTag_Red->IsActive());
    world.Run(0.2s);
    EXPECT_FALSE(world.sim->DangerTag_Red->IsActive());
    world.Run(2s);
    EXPECT_EQ(world.Step(), kTags);
    EXPECT_EQ(world.SubStep(), 1);
    ASSERT_TRUE(world.sim->DangerTag_Green_Facade->Snap(world.sim->DangerTag_Green->Get<Interactable>()));
    EXPECT_TRUE(world.RunUntil([&] { return world.Step() == kTags + 1; }, 5s));
}

}  // namespace
}  // namespace tavik
