#include "Framework/Runtime/Mechanics/CustomBoxCollider.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/kalmor-simulation/M2/Sim_ConveyorBeltMaintenanceVCS.h"
#include "Implementations/kalmor-simulation/M2/Tools.h"
#include "Tests/Support/Sound.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// The belt in the yard with its module from one step on. No words are said, so every voice-over is over
/// as soon as it has begun; only the chime sounds, for a test to count.
struct BeltInTheYard : TestWorld {
    explicit BeltInTheYard(int step) {
        folder.Write("vo/chime.wav", WavFile(Tone(880, 0.2s)));
        OpenFrom(step);
    }

    void OpenFrom(int step) {
        Open(R"(
- include: plant/plant-2/scene
- use: plant/plant-2/module
  Sim_ConveyorBeltMaintenanceVCS: {sounds: {class: SD_ConveyorBeltMaintenanceVCS, sfxChime: vo/chime}}
  StepManager: {initialStepindex: )" +
             std::to_string(step) + "}\n");
        sim = Find<Sim_ConveyorBeltMaintenanceVCS>();
        steps = Find<StepManager>();
    }

    int SubStep() const { return steps->CurrentStep()->CurrentSubStep(); }
    std::string_view Step() const { return steps->Visits().back().name; }
    bool RunToSubStep(int subStep) {
        return RunUntil([&] { return SubStep() == subStep; }, 30s);
    }
    unsigned Chimes() const { return sim->audioManager->sfxAudioSource->StartCount(); }
    /// Takes a tool from the table and lets go of it, as the scene hears it.
    void TakeAndLetGo(const std::string& tool) const { At<Interactable>(tool)->Ungrabbed(nullptr); }

    Ref<Sim_ConveyorBeltMaintenanceVCS> sim;
    Ref<StepManager> steps;
};

TEST(CollectLocks, EndsAtTheThirdToolInEveryRunOfTheModule) {
    BeltInTheYard world{4};
    for (int run = 0; run < 2; ++run) {
        if (run == 1) world.OpenFrom(4);
        ASSERT_TRUE(world.RunUntil([&] { return world.At("Hasp")->IsActive(); })) << run;
        world.TakeAndLetGo("Hasp");
        world.TakeAndLetGo("LotoLock");
        EXPECT_EQ(world.SubStep(), 0) << run;
        EXPECT_FALSE(world.At("Hasp")->IsActiveSelf()) << run;
        world.TakeAndLetGo("DangerTag");
        // With nothing to say, the closing sub-step and the panel that follows are over at once.
        EXPECT_NE(world.Step(), "S4_CollectLocks") << run;
    }
}

TEST(LockPanel, FitsTheThreeToolsFromTheHandInTurnAndNothingAfterThem) {
    BeltInTheYard world{6};
    ASSERT_TRUE(world.RunToSubStep(1));
    const Ref<Object> hand = world.sim->LeftHand;
    ASSERT_TRUE(hand);
    EXPECT_EQ(world.At("Hasp")->Parent(), hand);
    EXPECT_THAT(world.At("LotoLock")->Position(), IsAt(-999, 0, 0));
    EXPECT_TRUE(world.At("GhostHasp")->IsActive());

    const auto place = [&](const std::string& trigger) { world.At<PlacementTrigger>(trigger)->Placed(); };
    place("TagLockTrigger");
    EXPECT_FALSE(world.At("Hasp")->IsActiveSelf());
    EXPECT_FALSE(world.At("GhostHasp")->IsActiveSelf());
    EXPECT_EQ(world.At<MeshRenderer>("S_TagLockTool")->SharedMaterials(),
              world.At<MeshRenderer>("Hasp")->SharedMaterials());
    EXPECT_FALSE(world.At<Collider>("TagLockTrigger")->IsEnabled());
    // The lock comes into the hand, and its place opens, 2 s later.
    world.Run(1.9s);
    EXPECT_FALSE(world.At<Collider>("LotoLockTrigger")->IsEnabled());
    world.Run(0.2s);
    EXPECT_EQ(world.At("LotoLock")->Parent(), hand);
    EXPECT_TRUE(world.At<Collider>("LotoLockTrigger")->IsEnabled());
    EXPECT_TRUE(world.At("GhostLotoLock")->IsActive());

    place("LotoLockTrigger");
    world.Run(2.1s);
    EXPECT_EQ(world.At("DangerTag")->Parent(), hand);
    EXPECT_FALSE(world.At("S_DangerTag/Face")->IsActive()) << "a tag's words show only once it is fitted";
    place("DangerTagTrigger");
    EXPECT_EQ(world.At<MeshRenderer>("S_DangerTag")->SharedMaterials(),
              world.At<MeshRenderer>("DangerTag")->SharedMaterials());
    EXPECT_TRUE(world.At("S_DangerTag/Face")->IsActive());
    // The fitting is over, and with nothing to say so is the step: the VCS box's question is open.
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == "S7_CheckVCS" && world.SubStep() == 1; }));

    // A fourth placement has no tool to fit: no chime, nothing moves on.
    const unsigned chimes = world.Chimes();
    place("DangerTagTrigger");
    world.Run(2.1s);
    EXPECT_EQ(world.Chimes(), chimes);
    EXPECT_EQ(world.Step(), "S7_CheckVCS");
    EXPECT_EQ(world.SubStep(), 1);
    EXPECT_THAT(world.errors, IsEmpty());
}

TEST(PlacementTrigger, TakesOnlyItsPieceAndOnceForEachTimeItIsSwitchedOn) {
    TestWorld world;
    world.Open(R"(
- id: Place
  BoxCollider: {isTrigger: true, size: [0.1, 0.1, 0.1]}
  PlacementTrigger: {piece: Hand, Placed: [Place.BoxCollider.SetEnabled: false]}
- {id: Hand, at: [1, 0, 0], Rigidbody: {isKinematic: true}, SphereCollider: {isTrigger: true, radius: 0.03},
   children: [{id: Tool, at: [0.04, 0, 0], Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.02, 0.02, 0.02]}}]}
- {id: Other, at: [2, 0, 0], Rigidbody: {isKinematic: true}, BoxCollider: {size: [0.02, 0.02, 0.02]}})");
    Recording placed{world.At<PlacementTrigger>("Place")->Placed};
    world.At("Other")->SetPosition({0, 0, 0});
    world.Run(0.1s);
    EXPECT_THAT(placed, IsEmpty());
    // The hand and the tool that it holds come in together.
    world.At("Hand")->SetPosition({-0.02f, 0, 0});
    world.Run(0.1s);
    EXPECT_EQ(placed.size(), 1u);
    world.At("Hand")->SetPosition({1, 0, 0});
    world.Run(0.1s);
    world.At("Hand")->SetPosition({-0.02f, 0, 0});
    world.Run(0.1s);
    EXPECT_EQ(placed.size(), 1u);
}

TEST(PullVCSLever, TurnsOnlyTheLeverAndThenSnapsOnlyThePadlock) {
    BeltInTheYard world{8};
    const Ref<Object> button = world.sim->OffButtonHighlighter->GetObject();
    ASSERT_TRUE(world.RunUntil([&] { return button->Get<BoxCollider>()->IsEnabled(); }));
    button->Get<CustomBoxCollider>()->_OnTriggerEnter();
    button->Get<CustomBoxCollider>()->_OnTriggerEnter();
    EXPECT_EQ(world.sim->ButtonsRenderer->SharedMaterials(),
              (std::vector{world.sim->RedButtonOnMat, world.sim->GreenButtonOffMat}));
    ASSERT_TRUE(world.RunToSubStep(1));

    const Ref<Object> lever = world.sim->VCSSwitchHighlighter->GetObject();
    const Quat upright = lever->LocalRotation();
    ASSERT_TRUE(world.RunUntil([&] { return lever->Get<BoxCollider>()->IsEnabled(); }));
    // The stop station's relay tells of a touch as well.
    CustomBoxCollider::OnLeverTouched()(button);
    EXPECT_EQ(world.SubStep(), 1);
    EXPECT_NEAR(Angle(upright, lever->LocalRotation()), 0.0f, 0.5f);
    CustomBoxCollider::OnLeverTouched()(lever);
    EXPECT_EQ(world.Step(), "S9_LockVCS");
    EXPECT_NEAR(Angle(upright, lever->LocalRotation()), 90.0f, 0.5f);
    EXPECT_FALSE(lever->Get<BoxCollider>()->IsEnabled());
    EXPECT_EQ(world.sim->VCSRenderer->SharedMaterials()[2]->GetTexture("_MainTex"),
              world.sim->VCSGreenTexture);

    const Ref<Object> padlock = world.sim->lockInteractable->GetObject();
    ASSERT_TRUE(world.RunUntil([&] { return padlock->Get<BoxCollider>()->IsEnabled(); }));
    world.sim->SnapZoneFacade->Entered(world.At("Obstacle"));
    EXPECT_FALSE(world.sim->SnapZoneFacade->SnappedObject());
    EXPECT_EQ(world.SubStep(), 1);
    world.sim->SnapZoneFacade->Entered(padlock);
    EXPECT_EQ(world.sim->SnapZoneFacade->SnappedObject(), padlock);
    EXPECT_EQ(world.SubStep(), 2);
}

}  // namespace
}  // namespace tavik
