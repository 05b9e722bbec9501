// The PC builder: the trainee is welcomed at the desk, then fits the CPU into its socket and a RAM module
// into its slot, and is left with the finished board to pick up.

#include "Engine/Core/Registry.h"
#include "Engine/Interaction/TrackedRig.h"
#include "Framework/Runtime/Classes.h"
#include "Framework/Runtime/Examples/PCBuilder/ExampleProjectSimScript.h"
#include "Framework/Runtime/Player/PlayerRig.h"
#include "Framework/Runtime/Player/PlayerSpawner.h"
#include "Framework/Runtime/Steps/StepScript.h"

namespace tavik {

void ExampleProjectSimScript::OnCreate() {
    SimScript::OnCreate();
    if (const Ref<PlayerSpawner> spawner = PlayerSpawner::Instance(); spawner && spawner->localPlayer) {
        if (const Ref<PlayerRig> rig = spawner->localPlayer->Get<PlayerRig>())
            teleporter = rig->GetTeleporter();
    }
    if (!teleporter) FindTeleporter();
    if (!teleporter) Log::Warning("{} found no rig with a teleporter", GetObject().Path());
}

void ExampleProjectSimScript::FindTeleporter() {
    // A scene without a spawner: the rig that this member wears, as the others' copies have their tracking
    // switched off.
    for (const Ref<TrackedRig>& rig : GetWorld().FindAll<TrackedRig>()) {
        if (!rig->IsEnabled()) continue;
        if ((teleporter = rig->GetObject().GetInChildren<Teleporter>(Search::All))) return;
    }
}

namespace {

class PCBuilderStep : public StepScript<ExampleProjectSimScript> {
protected:
    /// Milliseconds, as the trainer's script counts them.
    static tavik::Wait Wait(float delay) {
        return tavik::Wait{std::chrono::milliseconds{static_cast<int>(delay)}};
    }

    void PlayAudio(const Asset<const AudioClip>& clip) const { sim->audioManager->PlayAudio(clip); }
    void PlaySFXAudio(const Asset<const AudioClip>& clip) const { sim->audioManager->PlaySFXAudio(clip); }

    /// Puts the rig at `position` at once, with no fade.
    void Teleporter(Ref<Object> position) const {
        // A rig that came after the module.
        if (!sim->teleporter) sim->FindTeleporter();
        if (!sim->teleporter) return Log::Warning("there is no teleporter to put the trainee in place");
        sim->teleporter->SetActive(true);
        sim->teleporter->Teleport(position);
        sim->teleporter->SetActive(false);
    }
};

/// The welcome.
class ExampleStepOne : public PCBuilderStep {
    SUB_STEPS(InternalStepOne);

    void OnEnter() override {
        StartSubSteps();
        sim->MotherBoard->Hide();
        sim->MotherBoard->interactableObj->DisableGrab();
        sim->HideObject({ObjectRef{sim->CPU}, ObjectRef{sim->CPUSlot}, ObjectRef{sim->RAM},
                         ObjectRef{sim->RAMSlot}, sim->CPUSlotHighlightMesh, sim->RAMSlotHighlightMesh});
    }

    Routine InternalStepOne() {
        co_await Wait(2000);
        if (!InSharedRoom()) {
            Teleporter(sim->TrainerPosition);
        } else if (LocalRole() == e_UserRole::trainee) {
            Teleporter(sim->TraineePosition);
        }
        PlayAudio(sim->sounds->HeyThereWelcome);
        co_await Wait(8000);
        CompleteInternalStep();
    }

    /// For a scene whose start object is grabbed to begin.
    void onSimStart(Ref<Interactor> /*interactor*/) {
        sim->SimStartGameobject->Grabbed.Remove(this, &ExampleStepOne::onSimStart);
        CompleteInternalStep();
    }
};

/// The CPU into its socket.
class ExampleStepTwo : public PCBuilderStep {
    SUB_STEPS(GrabCPU, SnapCPU, Outro);

    Routine GrabCPU() {
        sim->MotherBoard->Show();
        sim->CPU->Show();
        PlayAudio(sim->sounds->FirstWeWill);
        sim->CPU->Grabbed.Add(this, &ExampleStepTwo::OnCPUGrabbed);
        co_await Wait(4500);
        sim->CPUHighlighter->Init();
        sim->CPUHighlighter->StartPulse(-1, 1.0f, std::nullopt);
    }

    void OnCPUGrabbed(Ref<Interactor> /*interactor*/) {
        sim->CPUHighlighter->StopPulse();
        sim->CPU->Grabbed.Remove(this, &ExampleStepTwo::OnCPUGrabbed);
        CompleteInternalStep();
    }

    Routine SnapCPU() {
        PlaySFXAudio(sim->sounds->PlaceItOn);
        sim->CPUSlot->Snapped.Add(this, &ExampleStepTwo::OnCPUSnapped);
        sim->CPUSlot->Show();
        sim->CPUSlotHighlightMesh->Show();
        co_await Wait(2500);
    }

    void OnCPUSnapped(Ref<Object> /*piece*/) {
        sim->CPUSlot->Snapped.Remove(this, &ExampleStepTwo::OnCPUSnapped);
        sim->CPUSlotHighlightMesh->Hide();
        CompleteInternalStep();
    }

    Routine Outro() {
        sim->CPU->Get<Interactable>()->DisableGrab();
        sim->MotherBoard->interactableObj->DisableGrab();
        PlaySFXAudio(sim->sounds->GoodJobTheCPU);
        co_await Wait(3500);
        CompleteInternalStep();
    }
};

/// The RAM into its slot; the module then stays here, with the finished board free to pick up.
class ExampleStepThree : public PCBuilderStep {
    SUB_STEPS(GrabRAM, SnapRAM, Outro);

    Routine GrabRAM() {
        PlaySFXAudio(sim->sounds->NextWeWill);
        co_await Wait(3700);
        sim->RAM->Show();
        PlaySFXAudio(sim->sounds->PickupTheRam);
        sim->RAM->Grabbed.Add(this, &ExampleStepThree::OnRAMGrabbed);
        co_await Wait(2000);
        sim->RAMHighlighter->Init();
        sim->RAMHighlighter->StartPulse(-1, 1.0f, std::nullopt);
    }

    void OnRAMGrabbed(Ref<Interactor> /*interactor*/) {
        sim->RAMHighlighter->StopPulse();
        sim->RAM->Grabbed.Remove(this, &ExampleStepThree::OnRAMGrabbed);
        CompleteInternalStep();
    }

    Routine SnapRAM() {
        PlaySFXAudio(sim->sounds->PlaceItOn);
        sim->RAMSlot->Snapped.Add(this, &ExampleStepThree::OnRAMSnapped);
        sim->RAMSlot->Show();
        sim->RAMSlotHighlightMesh->Show();
        co_await Wait(2500);
    }

    void OnRAMSnapped(Ref<Object> /*piece*/) {
        sim->RAMSlot->Snapped.Remove(this, &ExampleStepThree::OnRAMSnapped);
        sim->RAMSlotHighlightMesh->Hide();
        CompleteInternalStep();
    }

    /// The last sub-step is never completed.
    Routine Outro() {
        sim->RAM->Get<Interactable>()->DisableGrab();
        PlaySFXAudio(sim->sounds->GoodJobTheRam);
        co_await Wait(3500);
        sim->MotherBoard->interactableObj->EnableGrab();
    }
};

}  // namespace

void RegisterPCBuilder(Registry& registry) {
    registry.Add<ExampleProjectSimScript, Motherboard, PCBuilderSoundData, ExampleStepOne, ExampleStepTwo,
                 ExampleStepThree>();
}

}  // namespace tavik
