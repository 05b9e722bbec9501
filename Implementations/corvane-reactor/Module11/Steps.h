#pragma once

#include "Implementations/corvane-reactor/Common/ModuleSteps.h"
#include "Implementations/corvane-reactor/Module11/CorvaneReactor_Module_11.h"

namespace tavik {

/// A step of the upper support grid. Its parts grow in together, not yet to be taken, and are then
/// offered: they glow, their places show, each grab is heard, and each part placed is fixed at once,
/// untouchable; a second after the last is placed, the sub-step is done. The module's own effects are
/// heard throughout.
class Module11Step : public ReactorStep<CorvaneReactor_Module_11> {
protected:
    /// The module's effects in place of the shared ones.
    void UseModuleSounds();
    /// The first `count` of `parts`, each to go into the zone of the same entry, glowing with its own glow,
    /// its place marked by the mark of the same entry.
    std::vector<HandPiece> Pieces(const std::vector<Ref<InteractableEventSync>>& parts,
                                  const std::vector<Ref<SnapZoneSync>>& zones,
                                  const std::vector<Ref<ObjectHighlighter>>& marks, size_t count) const;
    /// Offers `pieces`; the sub-step completes a second after the last is placed. `keepMarks` leaves a
    /// place's mark shown, unlit, once its part is in.
    void OfferAll(const std::vector<HandPiece>& pieces, bool keepMarks);
    /// `opening` said, the pieces grown in as `asking` is said, and then offered.
    Routine ShowAndOffer(std::vector<HandPiece> pieces, Asset<const AudioClip> opening,
                         Asset<const AudioClip> asking, bool keepMarks);
    Routine CompleteAfter(float ms);
    /// The chime of the module, as the sub-steps named by `indices` complete.
    void ChimeAt(CompleteStepArgs args, std::initializer_list<int> indices) const;
};

/// Everyone to their place in the lobby, and the trainer's start; one who trains alone goes to the deck.
class Start_Module_11 : public ModuleStart<CorvaneReactor_Module_11> {
    StartPlaces Places() override;
};

/// Into the vessel onto the deck under the grid as a sub-step of its own, the module's introduction, the
/// safety checklist, and a closing line.
class M11_S0_Introduction : public Module11Step {
    SUB_STEPS(spawn_trainee, instructions_checklist, outro);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine spawn_trainee();
    Routine instructions_checklist();
    Routine outro();
};

/// The four main beams laid by hand on the support ring, in any order.
class M11_S1_Installing_Main_Beams : public Module11Step {
    SUB_STEPS(placing_beams, outro);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine placing_beams();
    Routine outro();
    std::vector<HandPiece> Beams() const;
};

/// Two outer panels by hand, and the other two set by themselves.
class M11_S2_Installing_Outer_CSG_Panels : public Module11Step {
    SUB_STEPS(installing_outer_CSG_panels, autoinstall);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine installing_outer_CSG_panels();
    Routine autoinstall();
    Routine AutoplaceOuterCSGPanels();
};

/// Two inner panels by hand, and the rest set by themselves.
class M11_S3_Installing_Inner_CSG_Panels : public Module11Step {
    SUB_STEPS(installing_inner_CSG_panel, autoplace);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine installing_inner_CSG_panel();
    Routine autoplace();
    Routine AutoPlacePanels();
};

/// The panels wiped with a cloth, and six gaskets let down into their seams one after another.
class M11_S4_Installing_Gaskets : public Module11Step {
    SUB_STEPS(cleaning_panels_grab_cloth, cleaning_panels_clean_dirt, installing_gaskets, outro);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine cleaning_panels_grab_cloth();
    Routine cleaning_panels_clean_dirt();
    Routine installing_gaskets();
    Routine outro();

    /// The cloth grows in half a metre over its place and then settles onto it; taken while it does, it is
    /// at once its full size and stays in the hand.
    Routine SpawnCleaningCloth();
    /// A gasket appears over its seam, glows, grows in, and settles into it; its placement is heard as it
    /// does.
    Routine SpawnGasket(std::vector<Ref<Object>> gaskets, size_t index);
    Wipe ThePanelsWipe() const;

    /// The cloth's place and size as the scene has them; whether it has been taken.
    Vec3 clothPlace_{0};
    Vec3 clothSize_{1};
    bool clothTaken_ = false;
};

/// The finished grid wiped with a second cloth; the completion screen opens between the closing lines,
/// and the module ends.
class M11_S5_Final_Cleanup : public Module11Step {
    SUB_STEPS(final_cleanup_grab_cloth, final_cleanup_clean, outro);
    void OnEnter() override;
    void OnInternalStepComplete(Ref<InternalStepsHandler> sender, CompleteStepArgs args) override;
    Routine final_cleanup_grab_cloth();
    Routine final_cleanup_clean();
    Routine outro();
    Wipe TheLastWipe() const;

    Subscription clothPop_;
};

}  // namespace tavik
