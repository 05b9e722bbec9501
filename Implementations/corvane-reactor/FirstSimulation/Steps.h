#pragma once

#include "Implementations/corvane-reactor/Common/ModuleSteps.h"
#include "Implementations/corvane-reactor/Common/SafetyChecklists.h"
#include "Implementations/corvane-reactor/FirstSimulation/CorvaneReactor_Sim.h"

namespace tavik {

using FirstSimulationStep = ReactorStep<CorvaneReactor_Sim>;

/// Everyone to their place in the lobby, and the trainer's start; one who trains alone goes straight in.
class Start : public ModuleStart<CorvaneReactor_Sim> {
    StartPlaces Places() override;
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

/// Into the vessel to the tray's deck, the tray's introduction, and the safety checklist.
class QK_Step0 : public FirstSimulationStep {
    SUB_STEPS(InternalStepOne, InternalStepTwo, InternalStepThree);
    void OnEnter() override;
    Routine InternalStepOne();
    Routine InternalStepTwo();
    Routine InternalStepThree();
};

/// The two main beams by hand; the closing plates and the tape gasket build themselves up.
class QK_Step1 : public FirstSimulationStep {
    SUB_STEPS(InternalStepOne, InternalStepTwo, InternalStepThree);

public:
    /// Kept for the log; nothing else reads it.
    int snapCount = 0;
    bool MainBeamSnapped1 = false;
    bool MainBeamSnapped2 = false;

private:
    void OnEnter() override;
    Routine InternalStepOne();
    Routine InternalStepTwo();
    Routine InternalStepThree();
    void OnMainBeamSnapped(int index, Ref<Object> beam);
    void CheckAnimDoneForClosingPlates();
    Routine AnimDoneTapeGasket();
};

/// The VQ panels shown where they will lie, and the pre-cut gaskets between them.
class QK_Step2 : public FirstSimulationStep {
    SUB_STEPS(InternalStepOne, InternalStepTwo);
    void OnEnter() override;
    Routine InternalStepOne();
    Routine InternalStepTwo();
};

/// Two VQ panels by hand, the rest by themselves, the assembly lowered, the thermocouple, the rope gasket.
class QK_Step3 : public FirstSimulationStep {
    SUB_STEPS(InternalStepOne, InternalStepTwo, InternalStepThree, InternalStepFour);

public:
    /// The hand-placed panels in their places.
    int snapCount = 0;

private:
    void OnEnter() override;
    Routine InternalStepOne();
    void InternalStepTwo();
    Routine InternalStepThree();
    Routine InternalStepFour();
    void OnVQPanelSnapped(int index);
    void CheckAnimDoneForRopeGasket();
};

/// The wedge stays, and the split keys between the panels, along them and at the support ring.
class QK_Step4 : public FirstSimulationStep {
    SUB_STEPS(InternalStepOne, InternalStepTwo, InternalStepThree, InternalStepFour, InternalStepFive,
              InternalStepSix);

public:
    int snapCount_Wedge = 0;
    int snapCount_SplitKeys_BetweenVQPanels = 0;
    int snapCount_SplitKeys_AboveVQPanels = 0;
    int snapCount_SplitKeys_AtSupportRing = 0;

private:
    void OnEnter() override;
    Routine InternalStepOne();
    Routine InternalStepTwo();
    Routine InternalStepThree();
    Routine InternalStepFour();
    Routine InternalStepFive();
    Routine InternalStepSix();
    /// A set of two appears where it is taken from, not yet to be grabbed.
    void ShowSet(const std::vector<Ref<InteractableEventSync>>& parts);
    /// The set's places glow and its parts may be taken; the sub-step waits for both.
    void OpenSet(const std::vector<Ref<InteractableEventSync>>& parts,
                 const std::vector<Ref<SnapZoneSync>>& zones,
                 const std::vector<Ref<ObjectHighlighter>>& glows, int& counter);
    /// The rest of a group of keys: grown, lowered into place, driven home.
    Routine KeysByThemselves(Ref<Object> group, Ref<ObjectHighlighter> glow);
};

/// Back up onto the tray, and the thermocouple's passage with its nuts and bolts.
class QK_Step5 : public FirstSimulationStep {
    SUB_STEPS(trnasportPlayer, GrabAndPlaceTPassage);
    void OnEnter() override;
    Routine trnasportPlayer();
    Routine GrabAndPlaceTPassage();
};

/// The last wipe of the tray, and the end of the tray.
class QK_Step6 : public FirstSimulationStep {
    SUB_STEPS(GrabCloth, CleanDirt);
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine GrabCloth();
    Routine CleanDirt();
    Routine Finish();
    Wipe Tray() const;
};

}  // namespace tavik
