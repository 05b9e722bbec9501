// At the rotary loader: hanging the bags on its hooks, and isolating the conveyor when bags jam.

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Registry.h"
#include "Framework/Runtime/Mechanics/CustomBoxCollider.h"
#include "Implementations/kalmor-simulation/Common/VCS.h"
#include "Implementations/kalmor-simulation/M1/M1Step.h"

namespace tavik {
namespace {

// The number of bags to hang, at indexes 0 to 4. CementBags, snapZones and HookHighlighter are
// read with the same index, so each needs at least this many entries, in matching order.
constexpr int kBags = 5;

/// Five bags, each taken up and hung on the hook before the trainee; the loader turns on by 45 degrees
/// after each.
class CementBagsLoadingOperationStep : public M1Step {
    // The first bag is taught in two sub-steps, one to pick it up and one to hang it.
    // FillRemainingCementBags then covers bags 1 to 4 and completes only when the last one is
    // hung.
    SUB_STEPS(Intro, TeleportOperator, PickUpCementBag, FillFirstCementBag, FillRemainingCementBags, Outro);

public:
    /// Says only when it ends.
    void OnEnter() override { Enter(); }

    void PickedUpFirstBag() {
        PickedUpBag();
        // Bag() still means the bag just grabbed, because the counter changes only after a bag is
        // hung. With the handler gone, a second grab of the first bag does not complete another
        // sub-step.
        Bag()->OnGrabbed.Remove(this, &CementBagsLoadingOperationStep::PickedUpFirstBag);
        CompleteInternalStep();
    }

    void PickedUpOtherBags() {
        PickedUpBag();
        Bag()->OnGrabbed.Remove(this, &CementBagsLoadingOperationStep::PickedUpOtherBags);
    }

    Routine FillFirstBag(Ref<Object> go) {
        SetCementBagAfterSnapping(go);
        // The counter stays at 0 here, so this clears hook 0; FillRemainingCementBags moves the
        // counter on.
        HookDone();
        co_await WaitWhole(2);
        // Turns to rotationAngle as it stands. The 45 degrees are added only from the second bag
        // on, in RotateLoaderMachine.
        TurnLoader();
        CompleteInternalStep();
    }

    Routine RotateLoaderMachine(Ref<Object> go) {
        // Must come before the counter is raised, since HookDone finds the hook by the counter.
        HookDone();
        ++sim->counter;
        sim->rotationAngle += 45;
        // The counter now names the next bag. After bag 1 is hung it is 2, and bag 2 is offered;
        // after bag 4 it is 5, nothing is left to offer, and the sub-step completes.
        if (sim->counter < kBags) {
            Offer(sim->counter);
            Log::Info("called {}", sim->counter);
        } else {
            CompleteInternalStep();
        }
        // Works from the snapped object and not from the counter, which has already moved on.
        SetCementBagAfterSnapping(go);
        co_await WaitWhole(2);
        // The last turn also runs, although the sub-step was completed before the wait.
        TurnLoader();
    }

private:
    /// Every bag and hook is out of reach before the first is offered, however short the first words.
    Routine Enter() {
        co_await WaitWhole(2);
        Log::Info("Step Entered here");
        for (int bag = 0; bag < static_cast<int>(sim->CementBags.size()); ++bag) {
            // Colliders and grabbing are switched off separately, so both must be switched on
            // again before a bag can be taken: by PickUpCementBag for the first bag, by Offer for
            // the others.
            SetActiveBagcolliders(bag, false);
            sim->CementBags[bag]->interactableObj->DisableGrab();
        }
        for (const Ref<SnapZone>& zone : sim->snapZones) zone->Hide();
        for (const Ref<ObjectHighlighter>& hook : sim->HookHighlighter) hook->Hide();
        // The sub-steps start here and not in OnEnter; otherwise this loop could undo what
        // PickUpCementBag had already switched on.
        StartSubSteps();
    }

    // The bag in hand or next to be taken. The counter must be below the number of bags, which no
    // longer holds once the last one is hung.
    Ref<BaseInteractable> Bag() const { return sim->CementBags.at(sim->counter); }

    void SetActiveBagcolliders(int bagNumber, bool activate) const {
        for (const Ref<Collider>& collider :
             sim->CementBags.at(bagNumber)->GetObject().GetAllInChildren<Collider>(Search::All)) {
            collider->SetEnabled(activate);
        }
    }

    void PickedUpBag() const {
        const Ref<ObjectHighlighter>& hook = sim->HookHighlighter.at(sim->counter);
        hook->Show();
        Pulse(hook);
        // The pulse moves from the bag to its hook, showing the trainee where to go next. A
        // highlighter on the bag is optional.
        if (Bag()->highlighter) StopPulse(Bag()->highlighter);
    }

    void HookDone() const {
        const Ref<ObjectHighlighter>& hook = sim->HookHighlighter.at(sim->counter);
        hook->Hide();
        StopPulse(hook);
    }

    /// A hung bag stays on its hook, in the shape of a full bag that hangs.
    void SetCementBagAfterSnapping(Ref<Object> go) const {
        // The snapped object may be a part of the bag, so the interactable is looked for upwards
        // and the mesh downwards.
        if (const Ref<BaseInteractable> bag = go->GetInParents<BaseInteractable>()) {
            bag->interactableObj->DisableGrab();
        }
        Log::Info("{}", go->name);
        // Without a replacement mesh the bag keeps its own shape and scale, but it can no longer
        // be grabbed.
        if (!sim->CementBagMesh2) return;
        if (const Ref<MeshRenderer> mesh = go->GetInChildren<MeshRenderer>(Search::All)) {
            mesh->SetModel(sim->CementBagMesh2);
            mesh->GetObject().SetLocalScale({1.5f, 1.5f, 1});
        }
    }

    // Turns to a total angle, not by a further amount, so rotationAngle has to grow with each bag:
    // from 90, one more bag gives 135.
    void TurnLoader() const { RotateTo(sim->LoaderMachine, Euler(0, sim->rotationAngle, 0), 1s); }

    /// Bag `bag` can be taken, and its hook waits for it.
    void Offer(int bag) {
        // Used for bags 1 to 4, which are opened for grabbing and for hanging in one go. The first
        // bag has its own handlers, because both its grab and its snap complete a sub-step.
        SetActiveBagcolliders(bag, true);
        sim->snapZones.at(bag)->Show();
        sim->CementBags.at(bag)->interactableObj->EnableGrab();
        if (sim->CementBags.at(bag)->highlighter) Pulse(sim->CementBags.at(bag)->highlighter);
        sim->CementBags.at(bag)->OnGrabbed.Add(this, &CementBagsLoadingOperationStep::PickedUpOtherBags);
        sim->snapZones.at(bag)->Snapped.Add(this, &CementBagsLoadingOperationStep::RotateLoaderMachine);
    }

    /// The words, and the same on the instruction panel.
    tavik::Wait Instruct(Asset<const AudioClip> clip, std::string text) const {
        // The sound and the text start at the call itself; only the returned wait has to be
        // awaited.
        PlayAudio(clip);
        sim->VO_Panel->UpdateInstruction(std::move(text));
        return tavik::Wait{plant::VoiceDelay(clip, 0)};
    }

    void Intro() {
        sim->safetyBarrierHandler->Hide();
        CompleteInternalStep();
    }

    Routine TeleportOperator() {
        Teleport(sim->OperatorLocationNearLoader);
        sim->introCanvasManager->Show();
        ShowIntroPanel(sim->CBPintroData, sim->CBLintroWarpPoint);
        co_await Instruct(sim->sounds->NowInFrontOfYou, sim->sounds->T_NowInFrontOfYou);
        CompleteInternalStep();
    }

    Routine PickUpCementBag() {
        SetActiveBagcolliders(sim->counter, true);
        co_await Instruct(sim->sounds->FirstPleasePickUp, sim->sounds->T_FirstPleasePickUp);
        // Grabbing stays off until the words have ended, though the colliders are already on.
        Bag()->interactableObj->EnableGrab();
        if (Bag()->highlighter) Pulse(Bag()->highlighter);
        Bag()->OnGrabbed.Add(this, &CementBagsLoadingOperationStep::PickedUpFirstBag);
    }

    Routine FillFirstCementBag() {
        co_await Instruct(sim->sounds->VeryGoodNow, sim->sounds->T_VeryGoodNow);
        // The counter is still 0, so this zone and the one on the next line are the same. Enter
        // had hidden it, and it appears only after the instruction.
        sim->snapZones.at(sim->counter)->Show();
        sim->snapZones.at(0)->Snapped.Add(this, &CementBagsLoadingOperationStep::FillFirstBag);
    }

    Routine FillRemainingCementBags() {
        co_await Instruct(sim->sounds->ExcellentNowRepeat, sim->sounds->T_ExcellentNowRepeat);
        // Must be set before a bag is grabbed or snapped, because the handlers that Offer adds
        // find the bag and the hook by the counter.
        sim->counter = 1;
        Offer(1);
        Log::Info("counter {}", sim->counter);
    }

    Routine Outro() {
        co_await Instruct(sim->sounds->GreatTheNextStep, sim->sounds->T_GreatTheNextStep);
        PlaySFXAudio(sim->sounds->sfxChime);
        co_await WaitWhole(1);
        HideIntroPanel();
        CompleteInternalStep();
    }
};

/// Bags have jammed on the conveyor: the question, then the conveyor isolated by its off button, its
/// VCS lever and a padlock on the lever.
class JammingVCSOperation : public VCSIsolationStep<M1QuestionStep> {
    SUB_STEPS(Intro, JammedStepAndMCQ, VCSStep, Lever, Padlock, Outro);

public:
    void OnEnter() override {
        Log::Info("Step Enter");
        StartSubSteps();
        // Subscribes as M1QuestionStep, with the same handlers that M1QuestionStep::OnExit takes
        // off. Coming after StartSubSteps is early enough, since the question is shown only in the
        // second sub-step.
        SubscriptionToQuestionHandler<M1QuestionStep>(
            static_cast<M1QuestionStep*>(this), true,
            &M1QuestionStep::QuestionHandler_OnCorrectOptionSelected,
            &M1QuestionStep::QuestionHandler_OnWrongOptionSelected);
    }

    /// Only the padlock is snapped, however the zone is set.
    void OnLockEnteredZone(Ref<Object> obj) {
        // Any other object in the zone is ignored and the handler stays, so the padlock can still
        // be brought later.
        if (obj != ObjectRef{sim->lockInteractable}) return;
        sim->SnapZoneFacade->Snap(sim->lockInteractable);
        sim->SnapZoneFacade->Entered.Remove(this, &JammingVCSOperation::OnLockEnteredZone);
    }

    void OnLockSnapped(Ref<Object> obj) {
        if (obj != ObjectRef{sim->lockInteractable}) return;
        sim->LockHighlighter->Get<BoxCollider>()->SetEnabled(false);
        sim->PulseHelper->StopPulsing();
        PlaySFXAudio(sim->sounds->sfxChime);
        // The padlock is released from the trainee's hand once it is in place.
        sim->lockInteractable->Ungrab();
        sim->SnapZoneFacade->Snapped.Remove(this, &JammingVCSOperation::OnLockSnapped);
        CompleteInternalStep();
    }

private:
    void BeforeTheRightAnswer() override {
        // Runs before the sound for a right answer. A wrong answer does not come here, so the bags
        // go on pulsing while the trainee tries again.
        for (const Ref<ObjectHighlighter>& bag : sim->JammedBags) StopPulse(bag);
    }

    Routine Intro() {
        Log::Info("Intro");
        Teleport(sim->ConveyerBeltLocation);
        ShowIntroPanel(sim->VCSintroData, sim->VCSintroWarpPoint);
        co_await Say(sim->sounds->VCS_Intro);
        CompleteInternalStep();
    }

    Routine JammedStepAndMCQ() {
        Log::Info("JammedStepAndMCQ");
        for (const Ref<ObjectHighlighter>& bag : sim->JammedBags) Pulse(bag);
        co_await WaitForSeconds(3);
        // Nothing here completes the sub-step; the right answer does, in M1QuestionStep's handler.
        ShowQuestion();
        co_await Say(sim->sounds->VCS_Question);
    }

    Routine VCSStep() {
        Log::Info("VCSStep");
        OffButton()->_OnTriggerEnter.Add(this, &JammingVCSOperation::TurnOffVCS);
        Teleport(sim->TurnOffVCSWarpPoint);
        co_await Say(sim->sounds->VCS_TurnOffVCSButton);
        Pulse(sim->OffButtonHighlighter);
        // Enabled last, after the spoken instruction, while the button's handler has been in place
        // from the start.
        sim->OffButtonHighlighter->Get<BoxCollider>()->SetEnabled(true);
    }

    Routine Lever() {
        // A class event, connected before the two spoken lines; the highlighter's collider is
        // switched on only after them.
        CustomBoxCollider::OnLeverTouched().Add(this, &JammingVCSOperation::TurnVCSSwitch);
        HideIntroPanel();
        Teleport(sim->VCSBoxWarpPoint);
        co_await Say(sim->sounds->VCS_LeverIntro);
        co_await Say(sim->sounds->VCS_LeverTask);
        sim->VCSSwitchHighlighter->Get<BoxCollider>()->SetEnabled(true);
        sim->PulseHelper->StartPulsing(sim, sim->sounds->VCS_LeverTaskReminder, sim->VCSSwitchHighlighter, 5);
    }

    Routine Padlock() {
        StopPulse(sim->VCSSwitchHighlighter);
        // Entering the zone makes the padlock snap, and the Snapped handler then completes the
        // sub-step, so both are needed.
        sim->SnapZoneFacade->Entered.Add(this, &JammingVCSOperation::OnLockEnteredZone);
        sim->SnapZoneFacade->Snapped.Add(this, &JammingVCSOperation::OnLockSnapped);
        // Ends the lever's reminder started in the previous sub-step, before the same helper is
        // used for the padlock.
        sim->PulseHelper->StopPulsing();
        sim->Table->Show();
        Teleport(sim->VCSBoxWarpPoint);
        co_await Say(sim->sounds->VCS_LockIntro, 1);
        co_await Say(sim->sounds->VCS_LockTask);
        sim->LockHighlighter->Show();
        sim->PulseHelper->StartPulsing(sim, sim->sounds->VCS_LockTaskReminder, sim->LockHighlighter, 5);
        sim->GhostLock->Parent()->Show();
        // OnLockSnapped switches this collider off again when the padlock is in place.
        sim->LockHighlighter->Get<BoxCollider>()->SetEnabled(true);
    }

    Routine Outro() {
        Log::Info("Outro");
        sim->Table->Hide();
        sim->GhostLock->Hide();
        co_await Say(sim->sounds->VCS_TakeBackLock);
        co_await Say(sim->sounds->VCS_LockOutro);
        CompleteInternalStep();
    }
};

}  // namespace

void m1::RegisterLoaderSteps(Registry& registry) {
    registry.Add<CementBagsLoadingOperationStep, JammingVCSOperation>();
}

}  // namespace tavik
