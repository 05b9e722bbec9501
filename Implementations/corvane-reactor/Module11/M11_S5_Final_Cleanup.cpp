// The finished grid wiped with the second cloth, its cleaner and progress under a holder of their own,
// and the end of the module.

#include "Implementations/corvane-reactor/Module11/Steps.h"

namespace tavik {

Wipe M11_S5_Final_Cleanup::TheLastWipe() const {
    return {.cloth = sim->cloth_s5,
            .dirt = sim->dirt_highlighters2,
            .cleaner = sim->s5_cleaning_parent,
            .progress = sim->progressCircle2,
            .glowsWhileWiping = true};
}

void M11_S5_Final_Cleanup::OnEnter() {
    UseModuleSounds();
    // The grime shows from the step's first moment.
    for (const Ref<ObjectHighlighter>& dirt : sim->dirt_highlighters2) dirt->Show();
    StartSubSteps();
}

Routine M11_S5_Final_Cleanup::final_cleanup_grab_cloth() {
    const Module11_Sound& clips = *sim->soundDataM11;
    const Wipe wipe = TheLastWipe();
    co_await Say(clips.Standard_CSG_VO23);
    // The cleaner under the holder counts this grime, and only this, from the moment it shows.
    std::vector<Asset<Material>>& materials = SurfaceCleaner::dirtMat();
    materials.clear();
    for (const Ref<ObjectHighlighter>& dirt : wipe.dirt)
        materials.push_back(dirt->Get<MeshRenderer>()->SharedMaterial());
    sim->s5_cleaning_parent->Show();
    ShowCloth(wipe);
    co_await Say(clips.Standard_CSG_VO24);
    sim->progressCircle2->Show();
    SetGrab(wipe.cloth, true);
    Play(PulseSound());
    PulseEach(wipe.dirt);
    // Every grab is heard until the wipe is done; the first completes the sub-step.
    clothPop_.Cancel();
    clothPop_ = wipe.cloth->Grabbed.Add(this, [this] { Play(GrabSound()); });
    Once(wipe.cloth->Grabbed, [this] { CompleteInternalStep(); });
    Pulse(wipe.ClothGlow());
}

Routine M11_S5_Final_Cleanup::final_cleanup_clean() {
    const Wipe wipe = TheLastWipe();
    WhenWiped(wipe, [this, wipe] {
        clothPop_.Cancel();
        for (const Ref<ObjectHighlighter>& dirt : wipe.dirt) dirt->Hide();
        CompleteInternalStep();
    });
    co_return;
}

void M11_S5_Final_Cleanup::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex != 1) return;
    const Wipe wipe = TheLastWipe();
    Release(wipe.cloth);
    SetGrab(wipe.cloth, false);
    sim->s5_cleaning_parent->Hide();
    Play(ChimeSound());
}

Routine M11_S5_Final_Cleanup::outro() {
    const Module11_Sound& clips = *sim->soundDataM11;
    co_await SayAroundCompletion({.before = {clips.Standard_CSG_VO25}, .after = {clips.Standard_CSG_VO26}});
    CompleteInternalStep();
}

}  // namespace tavik
