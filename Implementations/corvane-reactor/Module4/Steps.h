#pragma once

#include "Implementations/corvane-reactor/Common/ModuleSteps.h"
#include "Implementations/corvane-reactor/Module4/CorvaneReactor_Module_4.h"

namespace tavik {

using Module4Step = ReactorStep<CorvaneReactor_Module_4>;

/// Everyone to their place in the lobby, and the trainer's start; one who trains alone is put at the work.
class Start_Module_4 : public ModuleStart<CorvaneReactor_Module_4> {
    StartPlaces Places() override;
};

/// Onto the tray, the manway insert's introduction, and the safety checklist.
class M4_S0_Introduction : public ModuleIntroduction<CorvaneReactor_Module_4> {
    SUB_STEPS(Introduction);
    Script Lines() override;
};

/// The insert's two halves bolted together on the stand, over the pre-cut gasket.
class M4_S1_Preassembly_ManwayInsert : public Module4Step {
    SUB_STEPS(ManWayInsertPreAssembly, AutoPlacedBoltsAndNuts);

public:
    bool ManwayInsertLeftSnapped = false;
    bool ManwayInsertRightSnapped = false;

private:
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine ManWayInsertPreAssembly();
    Routine AutoPlacedBoltsAndNuts();
    void OnHalfPlaced(int index, Ref<Object> half);
    Routine Chime();
};

/// The closing plates and the ring gasket set into the manway.
class M4_S2_Install_ClosingPlate_And_RingGasket : public Module4Step {
    SUB_STEPS(AutoPlacedClosingPLates, AutoPlacedRingGasket);
    Routine AutoPlacedClosingPLates();
    Routine AutoPlacedRingGasket();
};

/// The six locking bars that will hold the insert, shown.
class M4_S3_Prepare_ManwayInsert : public Module4Step {
    SUB_STEPS(LockingBarPulseHighlight);
    Routine LockingBarPulseHighlight();
};

/// The bolted insert carried over the manway and lowered into it.
class M4_S4_Lower_ManwayInsert : public Module4Step {
    SUB_STEPS(LoweringManwayInsertCombined, AutoPlacedManWay);
    Routine LoweringManwayInsertCombined();
    Routine AutoPlacedManWay();
    void OnGrabbed();
    Routine OnManwayInsertcombinedSnaped();
};

/// The instruction video on turning the locking bars, three bars turned by touch, the rest by themselves.
class M4_S5_Securing_Manway : public Module4Step {
    SUB_STEPS(UIPanelForLockingBar, LockingBarInteraction, AutoPlacedLockingBar);

public:
    bool LockingBar1Lerped = false;
    bool LockingBar2Lerped = false;
    bool LockingBar3Lerped = false;

private:
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine UIPanelForLockingBar();
    Routine LockingBarInteraction();
    Routine AutoPlacedLockingBar();
    Routine UIVideoComplete();
    void OnLockingBarTouched(int index);
    void PlaceMenu();
    std::vector<Ref<InteractableEventSync>> Bars() const;
};

/// The split keys that lock the bars: two by hand, the rest by themselves.
class M4_S6_Tightening_LockingBars : public Module4Step {
    SUB_STEPS(LockingBarTighting, AutoPlacedSKForLockingBar);

public:
    bool SKForLockingBarLeftSnapped = false;
    bool SKForLockingBarRightSnapped = false;

private:
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine LockingBarTighting();
    Routine AutoPlacedSKForLockingBar();
    void OnKeyPlaced(int index, Ref<Object> key);
    Routine Chime();
};

/// The last wipe of the manway, and the end of the manway insert.
class M4_S7_FinalCleanup : public ModuleCleanup<CorvaneReactor_Module_4> {
    SUB_STEPS(GrabCloth, CleanDirt);
    Script Lines() override;
};

}  // namespace tavik
