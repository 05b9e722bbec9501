// The last wipe of the manway, and the end of the manway insert.

#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Implementations/corvane-reactor/Module4/Steps.h"

namespace tavik {

Routine M4_S7_FinalCleanup::GrabCloth() {
    const Ref<InteractableEventSync> cloth = sim->cleaningCloth;
    co_await Say(sim->sounddataM4->Bathtub_Manway_Insert_VO17);
    SpawnAnimation(cloth);
    PlaySFXAudio(sim->sounds->Introduction_SE);
    co_await Wait(2000);
    SetGrab(cloth, false);
    co_await Remind(sim->sounddataM4->Bathtub_Manway_Insert_VO18);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    Pulse(cloth->Get<ObjectHighlighter>());
    SetGrab(cloth, true);
    Listen(cloth->Grabbed, &M4_S7_FinalCleanup::GrabSFX);
    Once(cloth->Grabbed, &M4_S7_FinalCleanup::OnClothGrabbed);
}

void M4_S7_FinalCleanup::GrabSFX() {
    PlaySFXAudio(sim->sounds->Sfx_Pop);
}

void M4_S7_FinalCleanup::OnClothGrabbed() {
    sim->audioManager->StopRepeatingReminder();
    CompleteInternalStep();
}

Routine M4_S7_FinalCleanup::CleanDirt() {
    for (const Ref<ObjectHighlighter>& dirt : sim->DirtPanelM4) Pulse(dirt, true);
    std::vector<Asset<Material>>& materials = SurfaceCleaner::dirtMat();
    materials.clear();
    for (const Ref<ObjectHighlighter>& dirt : sim->DirtPanelM4)
        materials.push_back(dirt->Get<MeshRenderer>()->SharedMaterial());
    sim->dirtHandler->Show();
    sim->progressCircle->Show();
    Once(SurfaceCleaner::CleaningDone(), &M4_S7_FinalCleanup::OnCleaningDone);
    co_return;
}

void M4_S7_FinalCleanup::OnCleaningDone() {
    const Ref<InteractableEventSync> cloth = sim->cleaningCloth;
    sim->dirtHandler->Hide();
    sim->progressCircle->Hide();
    cloth->Get<ObjectHighlighter>()->StopPulse();
    Release(cloth);
    SetGrab(cloth, false);
    CompleteInternalStep();
}

void M4_S7_FinalCleanup::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex == 1) Finish();
}

Routine M4_S7_FinalCleanup::Finish() {
    sim->cleaningCloth->Grabbed.Remove(this, &M4_S7_FinalCleanup::GrabSFX);
    PutAway(sim->cleaningCloth);
    PlaySFXAudio(sim->sounds->BB_Chime);
    co_await Say(sim->sounddataM4->Bathtub_Manway_Insert_VO19);
    co_await Say(sim->sounddataM4->Bathtub_Manway_Insert_VO20);
    sim->PersistentMenu->OpenCompletionScreen();
}

}  // namespace tavik
