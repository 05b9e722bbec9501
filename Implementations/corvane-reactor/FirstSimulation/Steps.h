#pragma once

#include "Implementations/corvane-reactor/Common/ReactorStep.h"
#include "Implementations/corvane-reactor/FirstSimulation/CorvaneReactor_Sim.h"

namespace tavik {

using FirstSimulationStep = ReactorStep<CorvaneReactor_Sim>;

/// Everyone to their place in the lobby, and the trainer's start; one who trains alone goes straight in.
class Start : public FirstSimulationStep {
    SUB_STEPS(InternalStepOne);
    void OnEnter() override { StartSubSteps(); }
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    void InternalStepOne();
    void OnStartPressed();
    Routine PutAwayStartControl();
};

/// The safety checklist inside the vessel, everyone to their place, and the introduction.
class BB_Step0 : public FirstSimulationStep {
    SUB_STEPS(InternalStepOne);
    void OnEnter() override;
    Routine InternalStepOne();
};

/// The vessel's bottom is wiped clean before the basket goes in.
class BB_Step1 : public FirstSimulationStep {
    SUB_STEPS(InternalStepOne, InternalStepTwo);
    void OnEnter() override;
    Routine InternalStepOne();
    Routine InternalStepTwo();
    void ClothGrabbed();
    void OnGrabbedCloth();
    void ungrabCloth();
    void OnCleaningStarted();
    Routine CleaningCompletion();
};

/// The basket's two halves, the whole basket with its locating cross, and its bolts and nuts.
class BB_Step2 : public FirstSimulationStep {
    SUB_STEPS(InternalStepOne, InternalStepTwo, InternalStepThree, InternalStepFour);

public:
    /// The halves placed since the step began.
    int snapCount = 0;

private:
    void OnEnter() override;
    Routine InternalStepOne();
    Routine InternalStepTwo();
    Routine InternalStepThree();
    Routine InternalStepFour();
    void OnLeftPartGrabbed();
    void OnRightPartGrabbed();
    void OnFullBBGrabbed();
    void OnLeftSnapped(Ref<Object> piece);
    void OnRightSnapped(Ref<Object> piece);
    void HalfPlaced(const Ref<SnapZoneSync>& zone, const Ref<ObjectHighlighter>& glow, Ref<Object> piece);
    void OnSpawned();
    void OnFullBBSnapped(Ref<Object> piece);
};

/// The basket onto the nozzle, and the gap checked with the feeler gauge.
class BB_Step3 : public FirstSimulationStep {
    SUB_STEPS(InternalStepOne, InternalStepTwo);
    void OnEnter() override;
    Routine InternalStepOne();
    Routine InternalStepTwo();
    void OnBBAssemblyGrab();
    void OnGrabbedAssembly();
    void OnBBAssemblySnapped();
    void FeelerGaugeGrabbed();
    void GaugeGrabbedSFX();
    Routine OnFellerSnapped();
};

/// The last wipe of the basket, and the end of the bottom basket.
class BB_Step4 : public FirstSimulationStep {
    SUB_STEPS(InternalStepOne);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine InternalStepOne();
    void CleaningClothGrabbed();
    void ClothGrabbedSFX();
    void ungrabCloth();
    Routine CleaningForBottomBasket();
};

}  // namespace tavik
