// Back up onto the tray, and the thermocouple's passage with its nuts and bolts.

#include "Implementations/corvane-reactor/FirstSimulation/Steps.h"

namespace tavik {

void QK_Step5::OnEnter() {
    sim->UngrabFromBothHands();
    StartSubSteps();
}

Routine QK_Step5::trnasportPlayer() {
    co_await Say(sim->sounds->Teleport_VO);
    MultiplayerTeleporter(sim->BB_TrainerPos1, sim->SpawnPointsForReactor1);
    co_await Wait(1000);
    sim->SurfaceColliderOne->SetActive(true);
    sim->SurfaceColliderTwo->SetActive(false);
    co_await Wait(1000);
    sim->playerRig->SetPseudoBody(true);
    sim->playerRig->SetAxisMovement(true);
    CompleteInternalStep();
}

Routine QK_Step5::GrabAndPlaceTPassage() {
    const Ref<Object> assembly = sim->VQ_ThermoCoupleAssembly;
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO27);
    co_await Wait(500);
    PlaySFXAudio(sim->sounds->Introduction_SE);
    Grow(*assembly->Child(0));
    Pulse(sim->VQ_Thermocouple, true);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    co_await Wait(5500);
    assembly->SetActive(true);
    PlaySFXAudio(sim->sounds->PlaceMent_SE);
    co_await Wait(1500);
    sim->VQ_Thermocouple->StopPulse();
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO28);
    const Ref<Object> nuts = sim->TCPNuts_VQ, bolts = sim->TCPBolts_VQ;
    nuts->SetActive(true);
    bolts->SetActive(true);
    PlaySFXAudio(sim->sounds->Introduction_SE);
    ScaleTo(nuts, Vec3{1}, 2.5s);
    ScaleTo(bolts, Vec3{1}, 2.5s);
    co_await Wait(2500);
    PulseAll(nuts);
    PulseAll(bolts);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    MoveLocalTo(nuts, Axis::Y, 0, 2.5s);
    MoveLocalTo(bolts, Axis::Y, 0, 2.5s);
    co_await Wait(2500);
    StopAll(nuts);
    StopAll(bolts);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO30);
    co_await Wait(500);
    PlaySFXAudio(sim->sounds->BB_Chime);
    CompleteInternalStep();
}

}  // namespace tavik
