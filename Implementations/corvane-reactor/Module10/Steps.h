#pragma once

#include "Implementations/corvane-reactor/Common/ModuleSteps.h"
#include "Implementations/corvane-reactor/Module10/CorvaneReactor_Module_10.h"

namespace tavik {

/// A step of the quench ring on its legs. The effects of parts that appear and glow are heard on the
/// voice, over the narration; grabs, placements and chimes on the effects.
class Module10Step : public ReactorStep<CorvaneReactor_Module_10> {
protected:
    void OnEnter() override;
    /// Whether every part of `pieces` is still to be placed: a placed part can no longer be taken.
    static bool NonePlaced(const std::vector<HandPiece>& pieces);
    /// Every box collider on `object` itself, not on its children.
    static void SetOwnBoxColliders(ObjectRef object, bool value);
};

/// Everyone to their place in the lobby, and the trainer's start; one who trains alone goes to the work.
class Start_Module_10 : public ModuleStart<CorvaneReactor_Module_10> {
    StartPlaces Places() override;
};

/// Into the vessel beside the ring's place, the module's introduction, the safety checklist, and a
/// closing line with the checklist left open.
class M10_S0_Introduction : public ModuleIntroduction<CorvaneReactor_Module_10> {
    SUB_STEPS(SafetyChecklist, Outro);
    Script Lines() override;
};

/// The two support legs stood up by hand; the split keys lock them.
class M10_S1_Support_Legs : public Module10Step {
    SUB_STEPS(SupportLegs, Outro);
    void OnEnter() override;
    Routine SupportLegs();
    Routine Outro();
    std::vector<HandPiece> Legs() const;
};

/// The ring's three thirds laid on their places by hand, the joined ring set on the legs, and the
/// flanges, gaskets, bolts and nuts of its joints set by themselves.
class M10_S2_Install_Quench_Ring : public Module10Step {
    SUB_STEPS(InstallLeftRightQuenchRing, InstallCombinedRing, AutoPlacements);
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine InstallLeftRightQuenchRing();
    Routine InstallCombinedRing();
    void OnCombineSnapped(Ref<Object> snapped);
    Routine AutoPlacements();
    /// The flanges, the bolts or the nuts: they grow in where they stand, and glow.
    Routine SpawnAndGlow(std::vector<Ref<Object>> parts);
    std::vector<HandPiece> Thirds() const;
    std::vector<Ref<ObjectHighlighter>> RingMarks() const;
};

/// The ring held to the legs with two U-bolts by hand.
class M10_S3_Secure_Quench_Ring : public Module10Step {
    SUB_STEPS(SecureQuenchRing, Outro);
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine SecureQuenchRing();
    Routine Outro();
};

/// The ring wiped clean; the module ends on its completion screen.
class M10_S4_Final_Cleanup : public ModuleCleanup<CorvaneReactor_Module_10> {
    SUB_STEPS(ClothGrab, Cleaning, PersistentMenu);
    void OnEnter() override;
    Script Lines() override;
    Routine ClothGrab();
    Routine Cleaning();
};

}  // namespace tavik
