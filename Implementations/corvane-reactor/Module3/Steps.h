#pragma once

#include "Implementations/corvane-reactor/Common/ModuleSteps.h"
#include "Implementations/corvane-reactor/Module3/CorvaneReactor_Module_3.h"

namespace tavik {

using Module3Step = ReactorStep<CorvaneReactor_Module_3>;

/// Everyone to their place in the lobby, and the trainer's start; one who trains alone goes to the tray.
class Start_Module_3 : public ModuleStart<CorvaneReactor_Module_3> {
    StartPlaces Places() override;
};

/// Into the vessel onto the tray, the module's introduction, and the safety checklist.
class M3_S0_Introduction : public ModuleIntroduction<CorvaneReactor_Module_3> {
    SUB_STEPS(SafetyChecklist);
    Script Lines() override;
};

/// The two outer panels laid by hand.
class M3_S1_Installing_Outer_Panels : public Module3Step {
    SUB_STEPS(PlaceOuterPanels);
    void OnEnter() override;
    Routine PlaceOuterPanels();
};

/// The two inner panels laid by hand.
class M3_S2_Installing_Inner_Panels : public Module3Step {
    SUB_STEPS(PlaceInnerPanels);
    Routine PlaceInnerPanels();
};

/// How the manway insert's diameter is measured, shown with the tape.
class M3_S3_Measuring_Manway_Insert : public Module3Step {
    SUB_STEPS(ShowMeasuringTape);
    Routine ShowMeasuringTape();
};

/// Three clamps by hand, and the rest set by themselves.
class M3_S4_Securing_Panels : public Module3Step {
    SUB_STEPS(PlaceClamps, AutoPlace);
    Routine PlaceClamps();
    Routine AutoPlace();
};

/// The wedge stays shown; three split keys between the panels and three near the clamps by hand, each
/// time with the rest set by themselves.
class M3_S5_Tightening_Panels : public Module3Step {
    SUB_STEPS(PlaceBetweenPanels, AutoPanels, PlaceNearClamps, AutoClamps);
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine PlaceBetweenPanels();
    Routine AutoPanels();
    Routine PlaceNearClamps();
    Routine AutoClamps();
    Routine Chime();
};

/// The tray wiped clean, and the end of the module.
class M3_S6_Final_Cleanup : public ModuleCleanup<CorvaneReactor_Module_3> {
    SUB_STEPS(GrabCloth, CleanDirt);
    Script Lines() override;
};

}  // namespace tavik
