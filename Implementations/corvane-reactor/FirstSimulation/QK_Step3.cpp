// Two VQ panels by hand, the rest by themselves, the assembly lowered, the thermocouple, the rope gasket.

#include "Implementations/corvane-reactor/FirstSimulation/Steps.h"

namespace tavik {
namespace {

// Where the panels laid by themselves, and the assembly, come to rest on the beams.
constexpr float kPanelsHeight = 9.874f;
constexpr float kAssemblyHeight = 9.933f;

}  // namespace

void QK_Step3::OnEnter() {
    snapCount = 0;
    sim->UngrabFromBothHands();
    StartSubSteps();
}

Routine QK_Step3::InternalStepOne() {
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO12);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO13);
    co_await Wait(500);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    Pulse(sim->OH_VQPanel1);
    Pulse(sim->OH_VQPanel2);
    co_await Wait(500);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO14);
    CompleteInternalStep();
}

void QK_Step3::InternalStepTwo() {
    for (const Ref<InteractableEventSync>& panel : sim->Interactable_VQPanels) SetGrab(panel, true);
    for (const Ref<SnapZoneSync>& zone : sim->SnapZone_VQPanels) zone->Show();
    PlacePair(
        sim->Interactable_VQPanels, sim->SnapZone_VQPanels,
        [this](int index, Ref<Object>) { OnVQPanelSnapped(index); }, [] {});
}

void QK_Step3::OnVQPanelSnapped(int index) {
    const Ref<InteractableEventSync> panel = sim->Interactable_VQPanels.at(index);
    (index == 0 ? sim->OH_VQPanel1 : sim->OH_VQPanel2)->StopPulse();
    PlaySFXAudio(sim->sounds->PlaceMent_SE);
    SetGrab(panel, false);
    SetMaterial(panel->GetObject(), sim->Mat_VQTray);
    ++snapCount;
    Log::Info("VQPanel{}", snapCount);
    if (snapCount < 2) return;
    for (const Ref<ObjectHighlighter>& place :
         {sim->OH_VQPanel1, sim->OH_VQPanel2, sim->OH_VQPanel3, sim->OH_VQPanel4})
        place->StopPulse();
    CompleteInternalStep();
    DisableColliders(sim->Interactable_VQPanels, sim->SnapZone_VQPanels);
}

Routine QK_Step3::InternalStepThree() {
    co_await Wait(2000);
    PlayAudio(sim->sounds->BB_Chime);
    co_await Wait(500);
    co_await Say(sim->sounds->LetMeTheRest, 500);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    Pulse(sim->OH_VQPanel3);
    Pulse(sim->OH_VQPanel4);
    for (const Ref<Object>& panel : sim->GO_VQPanels) {
        panel->SetActive(true);
        MoveTo(panel, Axis::Y, kPanelsHeight, 2.5s);
    }
    co_await Wait(2500);
    sim->OH_VQPanel3->StopPulse();
    sim->OH_VQPanel4->StopPulse();
    for (const Ref<Object>& panel : sim->GO_VQPanels) SetMaterial(panel, sim->Mat_VQTray);
    Pulse(sim->OH_VQPanels, true);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    co_await Wait(2000);
    const Ref<Object> assembly = sim->SM_VQ_VQPanels->GetObject();
    MoveTo(assembly, Axis::Y, kAssemblyHeight, 2.5s);
    co_await Wait(2500);
    sim->OH_VQPanels->StopPulse();
    SetMaterial(assembly, sim->Mat_VQTray);
    Grow(sim->ThermoCouple);
    CompleteInternalStep();
}

Routine QK_Step3::InternalStepFour() {
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO15);
    co_await Wait(500);
    PlaySFXAudio(sim->sounds->Sfx_Intro);
    sim->bs->CallCoroutine(sim->SM_RopeCutGasket, 1);
    Pulse(sim->OH_RopeCutGasket, true);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    co_await Wait(2000);
    sim->OH_RopeCutGasket->StopPulse();
    sim->bs->CallCoroutine(sim->SM_RopeCutGasket, 0);
    // Only the end of the rope's seating counts: its growing ended before.
    OnceFromNow(sim->bs->blendAnim, &QK_Step3::CheckAnimDoneForRopeGasket);
}

void QK_Step3::CheckAnimDoneForRopeGasket() {
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
}

}  // namespace tavik
