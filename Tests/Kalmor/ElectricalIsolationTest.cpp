#include "Framework/Platform/Ppe/PPEKitWearer.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/kalmor-simulation/M4/Sim_Energy_Isolation.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// The switch room with its module from one step on, its voice-overs skipped as a trainer who prepares the
/// module skips them: only the fixed waits, the animations and the effects take time; or, `spoken`, with
/// them. `steps` replaces the module's list.
struct ElectricalIsolation : TestWorld {
    explicit ElectricalIsolation(int step, const std::string& steps = "", bool spoken = false) {
        Open(R"(
- include: plant/plant-4/scene
- use: plant/plant-4/module
  Sim_Energy_Isolation: {SkipVO: )" +
             std::string{spoken ? "false" : "true"} + "}\n  StepManager: {initialStepindex: " +
             std::to_string(step) + (steps.empty() ? "" : ", _steps: " + steps) + "}\n");
        sim = Find<Sim_Energy_Isolation>();
        manager = Find<StepManager>();
    }

    int Step() const { return manager->CurrentStep() ? manager->CurrentStep()->stepindex : -1; }
    int SubStep() const { return manager->CurrentStep()->CurrentSubStep(); }
    float Glow(const Asset<Material>& lamp) const { return lamp->GetFloat("_LightGlow"); }

    Ref<Sim_Energy_Isolation> sim;
    Ref<StepManager> manager;
};

constexpr int kKit = 0, kPermit = 1, kMats = 3, kPanel = 4;

TEST(IsolationKit, GlovesBothHandsWhenTheGlovesAreTheLastItemWornAndShowsWhatToWear) {
    ElectricalIsolation world{kKit};
    const Ref<MeshRenderer> hands[] = {world.sim->L_Hand, world.sim->R_Hand};
    // The changing room's screen shows the picture from the step's entry.
    EXPECT_EQ(world.sim->ModScreen->GetTexture("_MainTex"), world.sim->PPEScreen);

    // The notice is listened to after its clip; the kit can be worn once it has been explained.
    world.Run(0.6s);
    world.sim->Disclaimer->ButtonReleased(true);
    world.Run(1.5s);
    ASSERT_EQ(world.SubStep(), 1);
    for (const char* item : {"Kit/Helmet", "Kit/Goggles", "Kit/Shoes", "Kit/Vest", "Kit/Mask"}) {
        world.At<PPEKitWearer>(item)->OnPPEUngrabbed({});
        world.Run(0.1s);
        for (const Ref<MeshRenderer>& hand : hands)
            EXPECT_NE(hand->SharedMaterials().front(), world.sim->Glove_Material);
    }
    // The gloves come last: their news reaches the kit, which ends the sub-step, before the step hears it.
    world.At<PPEKitWearer>("Kit/Gloves")->OnPPEUngrabbed({});
    world.Run(0.1s);
    EXPECT_EQ(world.SubStep(), 2);
    for (const Ref<MeshRenderer>& hand : hands)
        EXPECT_EQ(hand->SharedMaterials().front(), world.sim->Glove_Material);
}

TEST(IsolationPermit, IsTakenByItsFirstTouchOnceItPulsesAndNotBefore) {
    ElectricalIsolation world{kPermit};
    const Ref<Object> permit = ObjectRef{world.sim->PTWObj};
    ASSERT_TRUE(world.RunUntil([&] { return permit->IsActive(); }, 10s));
    // While it grows it takes no touch.
    world.sim->PTWObj->Touched({});
    world.Run(0.5s);
    EXPECT_TRUE(permit->IsActive());
    EXPECT_FALSE(permit->Get<BoxCollider>()->IsEnabled());
    world.Run(0.6s);
    EXPECT_TRUE(permit->Get<BoxCollider>()->IsEnabled());
    world.sim->PTWObj->Touched({});
    // The chime, 2 s, and it goes with the colleague; the closing words are skipped and the step ends.
    world.Run(1.9s);
    EXPECT_TRUE(permit->IsActive());
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == kPermit + 1; }, 3s));
    EXPECT_FALSE(permit->IsActive());
    EXPECT_FALSE(world.sim->PTWObjWithNPC->IsActive());
}

TEST(IsolationMats, AWrongAnswerOnlyBuzzesAndLeavesItsQuestionOpen) {
    ElectricalIsolation world{kMats};
    world.Run(0.1s);
    const Ref<Questions::QuestionHandler> panel = world.sim->questionHandler;
    ASSERT_TRUE(panel->GetObject().IsActive());
    // "No" is wrong, any number of times.
    panel->GetAnswer(false);
    panel->GetAnswer(false);
    world.Run(1s);
    EXPECT_EQ(world.Step(), kMats);
    EXPECT_EQ(world.SubStep(), 0);
    EXPECT_TRUE(panel->GetObject().IsActive());
    panel->GetAnswer(true);
    world.Run(0.1s);
    EXPECT_EQ(world.SubStep(), 1);
    ASSERT_TRUE(world.RunUntil([&] { return world.Step() == kMats + 1; }, 3s));
}

TEST(IsolationMats, ASecondRightAnswerWhileTheFirstIsPraisedEndsNothingMore) {
    // Spoken, so that the praise takes its time while the step still listens.
    ElectricalIsolation world{kMats, "", true};
    const Ref<Questions::QuestionHandler> panel = world.sim->questionHandler;
    ASSERT_TRUE(world.RunUntil([&] { return panel->GetObject().IsActive(); }, 15s));
    panel->GetAnswer(true);
    Questions::QuestionHandler::OnCorrectAnswered()();
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 1; }, 15s));
    // The closing waits and words of the second sub-step, and not cut short by a second completion.
    world.Run(1.5s);
    EXPECT_EQ(world.Step(), kMats);
    EXPECT_EQ(world.SubStep(), 1);
}

TEST(IsolationPanel, ItsLampsGoOutAsTheSupplyIsSwitchedOffAndTheFuseIsPulled) {
    ElectricalIsolation world{kPanel};
    const Ref<MeshRenderer> lamps = world.sim->Panel->Get<MeshRenderer>();
    // The red lamp is lit from the step's entry, the green one off in the panel's second slot.
    EXPECT_FLOAT_EQ(world.Glow(world.sim->Button), 20);
    EXPECT_NE(lamps->SharedMaterials().at(1), world.sim->ButtonGreen);
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 1; }, 3s));

    world.sim->Switch_Off->Touched({});
    world.sim->Switch_Off->Touched({});
    // The handle turns over its clip and a second; then the red lamp is out and the green one lit.
    world.Run(1.9s);
    EXPECT_FLOAT_EQ(world.Glow(world.sim->Button), 0);
    EXPECT_EQ(lamps->SharedMaterials().at(1), world.sim->ButtonGreen);
    EXPECT_FLOAT_EQ(world.Glow(world.sim->ButtonGreen), 20);
    // The door opens; the puller is offered once.
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 2; }, 10s));
    world.Run(0.1s);
    world.sim->PullerInteractable->Grabbed({});
    EXPECT_EQ(world.SubStep(), 3);
    EXPECT_TRUE(world.sim->PullerSnapzone->Snap(world.sim->PullerInteractable));
    // A second after the puller is on, the fuse moves with it; its next grab pulls it out.
    world.Run(0.5s);
    world.sim->PullerInteractable->Grabbed({});
    EXPECT_EQ(world.SubStep(), 3);
    world.Run(0.6s);
    EXPECT_EQ(world.SubStep(), 4);
    EXPECT_TRUE(world.sim->Fuse->IsWithin(world.sim->PullerInteractable->GetObject()));
    world.sim->PullerInteractable->Grabbed({});
    EXPECT_FLOAT_EQ(world.Glow(world.sim->ButtonGreen), 0);
    ASSERT_TRUE(world.RunUntil([&] { return world.SubStep() == 5; }, 4s));
    EXPECT_FALSE(world.sim->Fuse->IsActive());
}

TEST(IsolationSpareSteps, TheIsolatorBoxWaitsForGoodAndTheLockRemovalHidesTheLockOnceItsWordsAreSaid) {
    ElectricalIsolation box{0, "[S6_IsolatorBox]"};
    ASSERT_THAT(box.manager->CurrentStep()->SubStepNames(), ElementsAre("Intro", "Outro"));
    box.Run(5s);
    EXPECT_EQ(box.Step(), 0);
    EXPECT_EQ(box.SubStep(), 0);

    // Spoken: the lock goes once its words have been said, and the step goes on after its fade.
    ElectricalIsolation removal{0, "[S7_RemoveLock, S4_PowerOff]", true};
    ASSERT_THAT(removal.manager->CurrentStep()->SubStepNames(), ElementsAre("Intro", "Outro"));
    const Ref<Object> lock = removal.sim->DepartmentLock;
    lock->Show();
    ASSERT_TRUE(removal.RunUntil([&] { return !lock->IsActive(); }, 10s));
    EXPECT_EQ(removal.SubStep(), 0);
    // The step ends after its closing words into one that never ends.
    ASSERT_TRUE(removal.RunUntil([&] { return removal.Step() == 1; }, 15s));
    removal.Run(5s);
    EXPECT_EQ(removal.Step(), 1);
}

TEST(IsolationUnGrab, TellsOnlyThoseWhoListenWhichObjectWasLetGo) {
    ElectricalIsolation world{kPermit};
    const Ref<M4_UnGrab> notifier = world.sim->Hasp->Add<M4_UnGrab>();
    notifier->OnUngrabbed();
    Ref<Object> heard;
    const Subscription listening =
        M4_UnGrab::OnObjectDisabled().Add(world.sim, [&](const Ref<Object>& object) { heard = object; });
    notifier->OnUngrabbed();
    EXPECT_EQ(heard, world.sim->Hasp);
}

}  // namespace
}  // namespace tavik
