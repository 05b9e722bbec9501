// The last wipe round the finished quench ring, and the end of the module.

#include "Framework/Runtime/Mechanics/SurfaceCleaner.h"
#include "Implementations/corvane-reactor/Module5/Steps.h"

namespace tavik {

Routine M5_S5_Final_Cleanup::GrabCloth() {
    const Ref<InteractableEventSync> cloth = sim->NetworkedcleaningCloth;
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO34);
    cloth->Show();
    SetGrab(cloth, false);
    PlayAudio(sim->sounds->Introduction_SE);
    ScaleTo(cloth, Vec3{1}, 1.5s);
    co_await Wait(2000);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO35);
    Pulse(GlowOf(cloth));
    PlayAudio(sim->sounds->Blinking_SE);
    Remind(sim->soundDataM5->Bathtub_Quench_VO35);
    cloth->Grabbed.Add(this, &M5_S5_Final_Cleanup::PlayGrabSFX);
    SetGrab(cloth, true);
    Once(cloth->Grabbed, &M5_S5_Final_Cleanup::OnClothGrabbed);
}

void M5_S5_Final_Cleanup::OnClothGrabbed() {
    CompleteInternalStep();
}

Routine M5_S5_Final_Cleanup::CleanDirt() {
    StopReminder();
    PulseEach(sim->M5DirtHighligters);
    co_await Wait(1000);
    std::vector<Asset<Material>>& materials = SurfaceCleaner::dirtMat();
    materials.clear();
    for (const Ref<ObjectHighlighter>& dirt : sim->M5DirtHighligters)
        materials.push_back(dirt->Get<MeshRenderer>()->SharedMaterial());
    sim->dirtHandler->Show();
    sim->progressCircle->Show();
    Once(SurfaceCleaner::CleaningDone(), &M5_S5_Final_Cleanup::OnCleaningDone);
}

void M5_S5_Final_Cleanup::OnCleaningDone() {
    sim->dirtHandler->Hide();
    sim->progressCircle->Hide();
    StopEach(sim->M5DirtHighligters);
    sim->NetworkedcleaningCloth->Grabbed.Remove(this, &M5_S5_Final_Cleanup::PlayGrabSFX);
    Release(sim->NetworkedcleaningCloth);
    CompleteInternalStep();
}

void M5_S5_Final_Cleanup::OnInternalStepComplete(Ref<InternalStepsHandler>, CompleteStepArgs args) {
    if (args.CompletedStepIndex == 1) {
        Release(sim->NetworkedcleaningCloth);
        sim->NetworkedcleaningCloth->Hide();
        PlaySFXAudio(sim->sounds->BB_Chime);
    } else if (args.CompletedStepIndex == 2) {
        sim->PersistentMenu->OpenCompletionScreen();
    }
}

Routine M5_S5_Final_Cleanup::FinishingUp() {
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO36, 500);
    co_await Say(sim->soundDataM5->Bathtub_Quench_VO37);
    CompleteInternalStep();
}

}  // namespace tavik
