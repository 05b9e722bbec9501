// The last wipe of the tray, and the end of the tray.

#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Implementations/corvane-reactor/FirstSimulation/Steps.h"

namespace tavik {

Routine QK_Step6::GrabCloth() {
    const Ref<InteractableEventSync> cloth = sim->cleaningCloth;
    co_await Wait(1000);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO31);
    PlaySFXAudio(sim->sounds->Introduction_SE);
    cloth->Show();
    SetGrab(cloth, false);
    cloth->GetObject().SetLocalScale(Vec3{0});
    ScaleTo(cloth, Vec3{1}, 2.5s);
    co_await Wait(3000);
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO32);
    SetGrab(cloth, true);
    PlaySFXAudio(sim->sounds->Blinking_SE);
    Pulse(cloth->Get<ObjectHighlighter>());
    const float again = static_cast<float>(sim->sounds->Bathtub_VQ_Tray_VO32->Length().count()) + 7;
    sim->audioManager->PlayRepeatingReminder(sim->sounds->Bathtub_VQ_Tray_VO32, again, again);
    cloth->Grabbed.Add(this, &QK_Step6::Grabbed);
    Once(cloth->Grabbed, &QK_Step6::OnClothGrabbed);
}

void QK_Step6::Grabbed() {
    PlaySFXAudio(sim->sounds->Sfx_Pop);
}

void QK_Step6::OnClothGrabbed() {
    sim->cleaningCloth->Get<ObjectHighlighter>()->StopPulse();
    sim->audioManager->StopRepeatingReminder();
    CompleteInternalStep();
}

Routine QK_Step6::CleanDirt() {
    PlaySFXAudio(sim->sounds->Blinking_SE);
    for (const Ref<ObjectHighlighter>& dirt : sim->DirtHiglighterM2) Pulse(dirt);
    co_await Wait(2000);
    std::vector<Asset<Material>>& materials = SurfaceCleaner::dirtMat();
    materials.clear();
    for (const Ref<ObjectHighlighter>& dirt : sim->DirtHiglighterM2)
        materials.push_back(dirt->Get<MeshRenderer>()->SharedMaterial());
    sim->dirtHandler->Show();
    sim->progressCircle->Show();
    Once(SurfaceCleaner::CleaningDone(), &QK_Step6::OnCleaningDone);
}

void QK_Step6::OnCleaningDone() {
    for (const Ref<ObjectHighlighter>& dirt : sim->DirtHiglighterM2) dirt->StopPulse();
    sim->cleaningCloth->Grabbed.Remove(this, &QK_Step6::Grabbed);
    sim->dirtHandler->Hide();
    sim->progressCircle->Hide();
    sim->audioManager->StopRepeatingReminder();
    CompleteInternalStep();
}

void QK_Step6::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex == 1) Finish();
}

Routine QK_Step6::Finish() {
    const Ref<InteractableEventSync> cloth = sim->cleaningCloth;
    SetGrab(cloth, false);
    Release(cloth);
    PlaySFXAudio(sim->sounds->BB_Chime);
    // It lies where it was let go a moment, so that the room sees where it came to rest, and then goes.
    co_await Wait(1000);
    cloth->Hide();
    co_await Say(sim->sounds->Bathtub_VQ_Tray_VO33);
    sim->PersistentMenu->OpenCompletionScreen();
}

}  // namespace tavik
