// At the VCS box: its question, the belt stopped with the off button, the lever turned and padlocked, and the
// tail end explained.

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Registry.h"
#include "Framework/Runtime/Mechanics/CustomBoxCollider.h"
#include "Implementations/kalmor-simulation/Common/VCS.h"
#include "Implementations/kalmor-simulation/M2/M2Step.h"

namespace tavik {
namespace {

/// What the VCS box is for, asked beside it.
class S7_CheckVCS : public M2Step {
    // Intro and Outro move on by themselves once their clips are said. CheckVCS returns with the
    // question still open, and only the right-answer handler completes it.
    SUB_STEPS(Intro, CheckVCS, Outro);

public:
    void QuestionHandler_OnCorrectAnswered() {
        Effect(sim->sounds->sfxChime);
        CompleteInternalStep();
    }
    // Completes nothing and leaves the listeners in place, so a right answer given later still
    // counts.
    void QuestionHandler_OnWrongAnswered() { Effect(sim->sounds->sfxBuzzer); }

private:
    void Listen(bool on) {
        SubscriptionToQuestionHandler(this, on, &S7_CheckVCS::QuestionHandler_OnCorrectAnswered,
                                      &S7_CheckVCS::QuestionHandler_OnWrongAnswered);
    }

    Routine Intro() {
        TeleportPlayer(sim->VCSBoxWarpPoint);
        co_await Say(sim->sounds->S7_Intro, 1);
        co_await Say(sim->sounds->S7_Explanation, 1);
        CompleteInternalStep();
    }

    Routine CheckVCS() {
        co_await Say(sim->sounds->S7_Question);
        // Listening starts before the panel opens, so that no answer comes unheard.
        Listen(true);
        sim->quesitonHandler->ShowQuestion(sim->VCSQuestionLocation, -1);
    }

    Routine Outro() {
        // The listeners go before the closing words: a right answer raised while these are said
        // would complete Outro early.
        Listen(false);
        co_await Say(sim->sounds->S7_Answer);
        co_await Say(sim->sounds->S7_Outro);
        co_await Chime();
        CompleteInternalStep();
    }
};

/// The belt stopped at its station, then the VCS lever turned to isolate it.
class S8_PullVCSLever : public VCSIsolationStep<M2Step> {
    // Intro and PullLever end once their target is armed, without completing. Moving on from them
    // is left to the inherited handlers TurnOffVCS and TurnVCSSwitch.
    SUB_STEPS(Intro, PullLever, Outro);

private:
    Routine Intro() {
        TeleportPlayer(sim->TurnOffVCSWarpPoint);
        co_await Say(sim->sounds->S8_TurnOffVCS);
        // Added before the collider is switched on, so that a hand already resting on the button
        // is heard too.
        OffButton()->_OnTriggerEnter.Add(this, &S8_PullVCSLever::TurnOffVCS);
        Pulse(sim->OffButtonHighlighter);
        sim->OffButtonHighlighter->Get<BoxCollider>()->SetEnabled(true);
    }

    Routine PullLever() {
        TeleportPlayer(sim->VCSBoxWarpPoint);
        co_await Say(sim->sounds->S8_Intro);
        co_await Say(sim->sounds->S8_Task);
        // The event is reached through the class and not through one lever object, so the listener
        // is not tied to the highlighter armed below.
        CustomBoxCollider::OnLeverTouched().Add(this, &S8_PullVCSLever::TurnVCSSwitch);
        sim->VCSSwitchHighlighter->Get<BoxCollider>()->SetEnabled(true);
        Pulse(sim->VCSSwitchHighlighter);
        // No highlighter is handed over here, because the switch was set pulsing directly above.
        // Outro therefore has two things to stop, the switch's pulse and this helper.
        sim->PulseHelper->StartPulsing(sim->audioManager, sim->sounds->S8_TaskReminder, nullptr, 5);
    }

    Routine Outro() {
        StopPulse(sim->VCSSwitchHighlighter);
        sim->PulseHelper->StopPulsing();
        co_await Say(sim->sounds->S8_Outro);
        co_await Chime();
        CompleteInternalStep();
    }
};

/// The padlock on the VCS lever, then the tail end, seen through its guard while it is explained.
class S9_LockVCS : public M2Step {
    SUB_STEPS(Intro, LockVCS, Outro);

public:
    /// Only the padlock is snapped, whatever the zone lets in.
    void OnLockEnteredZone(Ref<Object> obj) {
        // Another object leaves the listener in place, so the padlock can still come in after it.
        if (obj != ObjectRef{sim->lockInteractable}) return;
        // Removed before the snap, so that a further entry of the padlock does not snap it a
        // second time.
        sim->SnapZoneFacade->Entered.Remove(this, &S9_LockVCS::OnLockEnteredZone);
        // Out of the hand that holds it, and pinned.
        sim->SnapZoneFacade->Snap(sim->lockInteractable);
        sim->lockInteractable->Ungrab();
    }

    // Completes LockVCS on the snap and not on entry, so the step does not move on while the
    // padlock is merely inside the zone.
    void OnLockSnapped(Ref<Object> obj) {
        if (obj != ObjectRef{sim->lockInteractable}) return;
        sim->SnapZoneFacade->Snapped.Remove(this, &S9_LockVCS::OnLockSnapped);
        sim->LockHighlighter->Get<BoxCollider>()->SetEnabled(false);
        sim->PulseHelper->StopPulsing();
        PlaySFXAudio(sim->sounds->sfxChime);
        CompleteInternalStep();
    }

private:
    // Starts three fades of 2 s and returns at once, so a caller that needs the result must wait
    // as long itself. With (0.1, 0) the tail end and the danger sign go to 0.1 and the small boxes
    // to 0. The lambdas are used after the loop has ended, so they hold the material's pointer by
    // value and not the loop's own binding.
    void FadeTailEnd(float tailEnd, float boxes) const {
        for (const auto& [material, to] :
             {std::pair{sim->TailendMaterial, tailEnd}, std::pair{sim->DangerSignMaterial, tailEnd},
              std::pair{sim->SmallBoxesMaterial, boxes}}) {
            Material* surface = material.Get();
            TweenValue<float>(
                material, [surface] { return surface->GetFloat("_Opacity"); },
                [surface](float value) { surface->SetFloat("_Opacity", value); }, to, 2s);
        }
    }

    Routine Intro() {
        sim->Table->Show();
        TeleportPlayer(sim->VCSBoxWarpPoint);
        co_await Say(sim->sounds->S9_Intro, 1);
        CompleteInternalStep();
    }

    Routine LockVCS() {
        co_await Say(sim->sounds->S9_Task);
        // Both listeners are in place before the highlighter's collider comes on. Entered leads to
        // the snap, and Snapped then completes the sub-step, which this routine leaves open.
        sim->SnapZoneFacade->Entered.Add(this, &S9_LockVCS::OnLockEnteredZone);
        sim->SnapZoneFacade->Snapped.Add(this, &S9_LockVCS::OnLockSnapped);
        sim->PulseHelper->StartPulsing(sim->audioManager, sim->sounds->S9_TaskReminder, sim->LockHighlighter,
                                       5);
        sim->LockHighlighter->GetObject().Show();
        sim->GhostLock->Show();
        sim->LockHighlighter->Get<BoxCollider>()->SetEnabled(true);
    }

    Routine Outro() {
        sim->Table->Hide();
        sim->GhostLock->Hide();
        co_await Say(sim->sounds->S9_TakeBackLock);
        co_await Say(sim->sounds->S9_LockOutro);
        TeleportPlayer(sim->TailEndWarpPoint);
        sim->DangerSign->Hide();
        FadeTailEnd(0.1f, 0);
        sim->DangerSign->Show();
        // As long as the fade, so the explanation starts once the guard can be seen through.
        co_await WaitForSeconds(2);
        co_await Say(sim->sounds->S9_TailEndExplanation);
        // The opacity is kept on the materials themselves, so without this the tail end would stay
        // at 0.1 and the boxes at 0.
        FadeTailEnd(1, 1);
        sim->DangerSign->Hide();
        co_await WaitForSeconds(2);
        co_await Say(sim->sounds->S9_Outro);
        co_await Chime();
        CompleteInternalStep();
    }
};

}  // namespace

// The step classes sit in an unnamed namespace, so other files can reach them only through this
// function.
void m2::RegisterVCSSteps(Registry& registry) {
    registry.Add<S7_CheckVCS, S8_PullVCSLever, S9_LockVCS>();
}

}  // namespace tavik
