#pragma once

#include "Implementations/corvane-reactor/Common/ModuleSteps.h"
#include "Implementations/corvane-reactor/Module14/CorvaneReactor_Module14.h"

namespace tavik {

/// A step of the top inlet device: its parts pop in, each grab sounds the module's own grab, and a placed
/// part snaps.
class Module14Step : public ReactorStep<CorvaneReactor_Module14> {
protected:
    void OnEnter() override;
    /// How this module's parts appear: from the size the scene gives them, over 1.5 s.
    static constexpr Growth kGrowth{.seconds = 1.5f, .fromZero = false};

    /// A wipe's cloth: `shown` is said, the cloth grows in out of reach, `take` is said as the first
    /// saying of its reminder, and then the cloth may be taken while the cleaner shows with its own dirt
    /// listed, so that no wipe counts without fading it and none fades another wipe's dirt. The first grab
    /// completes the sub-step.
    Routine OfferCloth(Wipe wipe, Asset<const AudioClip> shown, Asset<const AudioClip> take);
    /// The wipe's dirt glows, and a second later the cleaner counts it; the sub-step completes when it is
    /// done. As it completes, `PutAwayCloth`.
    Routine WipeDirt(Wipe wipe);
};

/// Everyone to their place in the lobby, and the trainer's start; one who trains alone goes to the work.
class M14_Start : public ModuleStart<CorvaneReactor_Module14> {
    StartPlaces Places() override;
};

/// The room's members brought beside the nozzle, the menu set there and the opening lines; this module
/// opens no safety checklist.
class M14_S0_Introduction : public Module14Step {
    SUB_STEPS(Introduction);
    void OnEnter() override;
    Routine Introduction();
};

/// The nozzle wiped clean with the first cloth, and then measured with two tapes.
class M14_S1_Prepare_Nozzle : public Module14Step {
    SUB_STEPS(GrabCloth, CleanDirt, Measure);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine GrabCloth();
    Routine CleanDirt();
    Routine Measure();
    /// A tape grows in where it measures to `size`, stands, and goes (with `alsoGoes`).
    Routine Measured(Ref<Object> tape, Vec3 size, Ref<Object> alsoGoes = {});
    Wipe NozzleWipe() const;
};

/// The inlet device set into the nozzle by hand.
class M14_S2_Install_Inlet_Device : public Module14Step {
    SUB_STEPS(InletDevice, Closing);
    void OnEnter() override;
    Routine InletDevice();
    Routine Closing();
};

/// The rope gasket laid on the flange face in three pieces, one after the other, which is watched.
class M14_S3_Gasket_Flange_Face : public Module14Step {
    SUB_STEPS(RopeGasket);
    Routine RopeGasket();

public:
    /// The height of the flange face, on which each piece comes to lie.
    static constexpr float kFlangeFace = 26.625f;
};

/// The flange face wiped clean with the second cloth; the module ends on its completion screen.
class M14_S4_Final_Cleanup : public Module14Step {
    SUB_STEPS(ClothGrab, Cleaning, PersistentMenu);
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine ClothGrab();
    Routine Cleaning();
    Routine PersistentMenu();
    Wipe FlangeWipe() const;
};

}  // namespace tavik
