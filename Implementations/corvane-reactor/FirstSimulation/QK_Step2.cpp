// The VQ panels shown where they will lie, and the pre-cut gaskets between them.

#include "Implementations/corvane-reactor/FirstSimulation/Steps.h"

namespace tavik {

void QK_Step2::OnEnter() {
    sim->UngrabFromBothHands();
    StartSubSteps();
}

Routine QK_Step2::InternalStepOne() {
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO9, 1000);
    for (const Ref<InteractableEventSync>& panel : sim->Interactable_VQPanels) {
        Grow(panel->GetObject());
        SetGrab(panel, false);
        SetMaterial(panel->GetObject(), sim->Mat_VQTray_Trasparent);
    }
    for (const Ref<Object>& panel : sim->GO_VQPanels) {
        Grow(panel);
        SetMaterial(panel, sim->Mat_VQTray_Trasparent);
    }
    const Ref<Object> assembly = sim->SM_VQ_VQPanels->GetObject();
    assembly->SetActive(true);
    SetMaterial(assembly, sim->Mat_VQTray_Trasparent);
    ScaleTo(assembly, Vec3{1}, 2.5s);
    PlaySFXAudio(sim->sounds->Sfx_Intro);
    for (const Ref<ObjectHighlighter>& place :
         {sim->OH_VQPanel1, sim->OH_VQPanel2, sim->OH_VQPanel3, sim->OH_VQPanel4})
        place->Init();
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO10);
    PlaySFXAudio(sim->sounds->Sfx_Intro);
    sim->bs->CallCoroutine(sim->SM_VQ_PreCutGasketParts, 2);
    Pulse(sim->OH_PrecutGasketOuter, true);
    Pulse(sim->OH_PrecutGasketOther, true);
    PlaySFXAudio(sim->sounds->Sfx_Intro);
    sim->bs->CallCoroutine(sim->SM_Pre_Cut_Gasket_All, 1);
    co_await Wait(500);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    co_await Wait(2000);
    sim->OH_PrecutGasketOuter->StopPulse();
    sim->OH_PrecutGasketOther->StopPulse();
    CompleteInternalStep();
}

Routine QK_Step2::InternalStepTwo() {
    co_await Wait(500);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO11, 500);
    PlaySFXAudio(sim->sounds->BB_Chime);
    // From now on the gaskets go with the panels as they are lowered.
    const Ref<Object> assembly = sim->SM_VQ_VQPanels->GetObject();
    sim->SM_VQ_PreCutGasketParts->GetObject().SetParent(assembly);
    sim->SM_Pre_Cut_Gasket_All->GetObject().SetParent(assembly);
    CompleteInternalStep();
}

}  // namespace tavik
