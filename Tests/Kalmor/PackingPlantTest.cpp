#include "Framework/Platform/Questions/QuestionHandler.h"
#include "Framework/Runtime/Mechanics/CustomBoxCollider.h"
#include "Framework/Runtime/Steps/StepManager.h"
#include "Implementations/kalmor-simulation/M1/Kalmor_Sim.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

/// The packing hall with its module from one step on, and no words at all: every voice-over is over as
/// soon as it has begun.
std::string PackingPlantFrom(int step) {
    return R"(
- include: plant/plant-1/hall
- use: plant/plant-1/module
  Kalmor_Sim: {sounds: {class: SoundData}}
  StepManager: {initialStepindex: )" +
           std::to_string(step) + "}\n";
}

struct PackingPlant : TestWorld {
    explicit PackingPlant(int step) {
        Open(PackingPlantFrom(step));
        sim = Find<Kalmor_Sim>();
        steps = Find<StepManager>();
    }

    int SubStep() const { return steps->CurrentStep()->CurrentSubStep(); }
    bool RunToSubStep(int subStep) {
        return RunUntil([&] { return SubStep() == subStep; }, 30s);
    }
    bool Grabbable(int bag) const {
        const Ref<BaseInteractable>& piece = sim->CementBags.at(bag);
        return piece->interactableObj->isGrabEnabled && piece->Get<BoxCollider>()->IsEnabled();
    }

    Ref<Kalmor_Sim> sim;
    Ref<StepManager> steps;
};

TEST(CementBagsLoading, OffersTheFirstBagAndKeepsItOfferedHoweverShortTheWords) {
    PackingPlant world{6};
    ASSERT_TRUE(world.RunToSubStep(2));
    ASSERT_TRUE(world.RunUntil([&] { return world.Grabbable(0); }, 5s));
    world.Run(5s);
    EXPECT_TRUE(world.Grabbable(0));
    for (int bag = 1; bag < 5; ++bag) EXPECT_FALSE(world.Grabbable(bag)) << bag;
    for (int hook = 0; hook < 5; ++hook)
        EXPECT_FALSE(world.sim->snapZones[hook]->GetObject().IsActive()) << hook;
}

TEST(JammingVCSOperation, TurnsOnlyTheLeverAndSnapsOnlyThePadlock) {
    PackingPlant world{7};
    const auto panel = world.At<Questions::QuestionHandler>("QuestionPanel");
    ASSERT_TRUE(world.RunUntil([&] { return panel->GetObject().IsActive(); }));
    // The first question of the hall, whose right answer is No.
    panel->GetAnswer(false);
    ASSERT_TRUE(world.RunToSubStep(2));
    world.Run(1s);
    world.sim->OffButtonHighlighter->Get<CustomBoxCollider>()->_OnTriggerEnter();
    ASSERT_TRUE(world.RunToSubStep(3));

    const Ref<Object> lever = world.sim->VCSSwitchHighlighter->GetObject();
    const Quat upright = lever->LocalRotation();
    ASSERT_TRUE(world.RunUntil([&] { return lever->Get<BoxCollider>()->IsEnabled(); }));
    // Another switch's relay tells of its touch as well.
    CustomBoxCollider::OnLeverTouched()(world.sim->OffButtonHighlighter->GetObject());
    EXPECT_EQ(world.SubStep(), 3);
    EXPECT_TRUE(world.sim->OffButtonHighlighter->GetObject().IsActive());
    CustomBoxCollider::OnLeverTouched()(lever);
    EXPECT_EQ(world.SubStep(), 4);
    EXPECT_NEAR(Angle(upright, lever->LocalRotation()), 90.0f, 0.5f);
    EXPECT_FALSE(lever->Get<BoxCollider>()->IsEnabled());

    // Only the padlock is taken into its zone, once it lies on its table.
    const Ref<Object> padlock = world.sim->lockInteractable->GetObject();
    ASSERT_TRUE(world.RunUntil([&] { return padlock->Get<BoxCollider>()->IsEnabled(); }));
    world.sim->SnapZoneFacade->Entered(world.At("JammedBag"));
    EXPECT_FALSE(world.sim->SnapZoneFacade->SnappedObject());
    EXPECT_EQ(world.SubStep(), 4);
    world.sim->SnapZoneFacade->Entered(padlock);
    EXPECT_EQ(world.sim->SnapZoneFacade->SnappedObject(), padlock);
    // With no words to wait for, the step's end has come at once.
    EXPECT_EQ(world.steps->Visits().back().name, "ClearingJammedCementBags");
}

}  // namespace
}  // namespace tavik
