// After the test: the door closed with hasp and lock-out lock, the key locked away, the start button tried,
// the department locks, the restoration and the quiz; and the module's steps that its list leaves out.

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/Common/EvaluationStep.h"
#include "Implementations/kalmor-simulation/M4/IsolationStep.h"

namespace tavik {
namespace {

/// Switches off the first box collider on the object of `collider`: a fitted piece is touched no more.
void Fixed(const Ref<BoxCollider>& collider) {
    collider->GetObject().Get<BoxCollider>()->SetEnabled(false);
}

/// The door closed, then the hasp put into the right hand and fitted on the isolator, then the lock-out
/// lock fitted through it; its key comes out.
class S5_CloseDoor : public IsolationStep {
    SUB_STEPS(Intro, Outro);

public:
    void SetHaspPosition() const { IntoRightHand(sim->S5_Hasp, {{0.0043f, -0.029f, 0.0186f}, {-29, 0, 90}}); }
    void SetLoToLockPosition() const {
        IntoRightHand(sim->S5_LoToLock, {{-0.0095f, -0.0145f, 0.0086f}, {-30, 0, 183}});
    }

    Routine OnHaspSnap() {
        Chime();
        Fixed(sim->hasp);
        sim->Ghost_Hasp->Destroy();
        LeaveFitted(sim->S5_Hasp, sim->interactables);
        co_await Say(sim->sounds->Step5_3);
        SetLoToLockPosition();
        AwaitFit(sim->LoToLock_Snapzone, &S5_CloseDoor::OnLoToLockSnap);
    }

    Routine OnLoToLockSnap() {
        Chime();
        Fixed(sim->lotolock);
        sim->Ghost_LoToLock->Destroy();
        LeaveFitted(sim->S5_LoToLock, sim->interactables);
        co_await WaitForSeconds(2);
        sim->S5_Key->Hide();
        co_await VoicedChime();
        CompleteInternalStep();
    }

private:
    Routine Intro() {
        sim->TeleportPlayer(sim->S5_WarpPoint);
        co_await WaitForSeconds(1);
        co_await Say(sim->sounds->Step5_1);
        co_await Animate(sim->S_Panel, "Close", 1);
        Chime();
        co_await WaitForSeconds(0.5f);
        co_await Say(sim->sounds->Step5_2);
        SetHaspPosition();
        AwaitFit(sim->Hasp_Snapzone, &S5_CloseDoor::OnHaspSnap);
    }

    Routine Outro() {
        co_await Say(sim->sounds->Step5_4);
        Chime();
        CompleteInternalStep();
    }
};

/// The lock's key goes into the key box, which is locked in turn; then a colleague hangs his department
/// lock on the hasp, and is gone behind a fade.
class S6_New : public IsolationStep {
    SUB_STEPS(Intro, Outro);

public:
    void SetKeyPosition() const {
        IntoRightHand(sim->S6_InteractableKey, {{0.0146f, 0.0018f, -0.0011f}, {49, 17, 106}});
    }
    void SetLockPosition() const {
        IntoRightHand(sim->Interactable_S6Lock, {{-0.0078f, -0.0014f, -0.0009f}, {-47, -320, -200}});
    }

    Routine OnKeySnapped() {
        co_await VoicedChime();
        sim->S6_InteractableKey->DisableGrab();
        Fixed(sim->S6_Key);
        sim->KeySnapzoneHighlight->Destroy();
        LeaveFitted(sim->S6_InteractableKey);
        RotateLocalTo(sim->S_KeyBoxDoor, Euler(0, 0, 0), 1.5s);
        co_await WaitForSeconds(2);
        SetLockPosition();
        AwaitFit(sim->S6_LockSnapZone, &S6_New::OnLockSnapped);
    }

    Routine OnLockSnapped() {
        co_await VoicedChime();
        sim->Interactable_S6Lock->GetObject().Get<BoxCollider>()->SetEnabled(false);
        sim->Ghost_S6Lock->Destroy();
        co_await WaitForSeconds(1);
        sim->S6_LockWithKey->Hide();
        co_await VoicedChime();
        co_await WaitForSeconds(2);
        LeaveFitted(sim->Interactable_S6Lock);
        CompleteInternalStep();
    }

private:
    Routine Intro() {
        sim->TeleportPlayer(sim->S6_1_WarpPoint);
        co_await Say(sim->sounds->Step6_1);
        co_await WaitForSeconds(1);
        sim->TeleportPlayer(sim->S6_2_WarpPoint);
        co_await Say(sim->sounds->Step6_2);
        RotateLocalTo(sim->S_KeyBoxDoor, Euler(0, 90, 0), 1.5s);
        co_await WaitForSeconds(2);
        SetKeyPosition();
        AwaitFit(sim->S6_KeySnapZone, &S6_New::OnKeySnapped);
    }

    Routine Outro() {
        sim->TeleportPlayer(sim->S6_3_WarpPoint);
        co_await Say(sim->sounds->Step6_3);
        sim->S6_NPC_LockingGameobject->Show();
        co_await Animate(sim->S6_NPCLocking, "LOTO_Motion", 2);
        sim->DepartmentLock->Show();
        Chime();
        sim->SetFade(false);
        co_await WaitForSeconds(1);
        sim->S6_NPC_LockingGameobject->Hide();
        sim->SetFade(true);
        co_await WaitForSeconds(2);
        co_await Say(sim->sounds->Step6_4);
        Chime();
        CompleteInternalStep();
    }
};

/// The start button tried, which starts nothing; a colleague hangs two department locks on the hasp,
/// each time gone behind a fade; and the trainee's own department lock is fitted.
class S7_New : public IsolationStep {
    SUB_STEPS(Intro, NPCs, Outro);

public:
    void ButtonPulse(bool val) const {
        Pulse(ObjectRef{sim->GreenButton}, val);
        sim->Green_Button->GetObject().Get<BoxCollider>()->SetEnabled(val);
    }
    void DeptLockPosition() const {
        IntoRightHand(sim->deptLockInteractable, {{0.0064f, -0.0192f, 0.0077f}, {33, 178, 179}});
    }

    Routine OnButtonTouch() {
        Chime();
        ButtonPulse(false);
        co_await Say(sim->sounds->Step7_4);
        co_await WaitForSeconds(1);
        CompleteInternalStep();
    }

    Routine OnDeptLockSnapped() {
        Chime();
        sim->Ghost_DeptLock->Destroy();
        co_await WaitForSeconds(1);
        sim->DeptLockKey->Hide();
        Chime();
        LeaveFitted(sim->deptLockInteractable);
        CompleteInternalStep();
    }

private:
    Ref<Object> Colleague() const { return ObjectRef{sim->S7_NPC}; }

    Routine Intro() {
        sim->TeleportPlayer(sim->S7_1_WarpPoint);
        co_await WaitForSeconds(1);
        co_await Say(sim->sounds->Step7_1);
        co_await Say(sim->sounds->Step7_2);
        sim->TeleportPlayer(sim->S7_2_WarpPoint);
        co_await Say(sim->sounds->Step7_3);
        ButtonPulse(true);
        Once(sim->GreenButton->Touched, &S7_New::OnButtonTouch);
    }

    Routine NPCs() {
        Log::Info("Entered NPC");
        sim->TeleportPlayer(sim->S7_3_WarpPoint);
        co_await Say(sim->sounds->Step7_5);
        co_await Say(sim->sounds->Step7_6);
        co_await LocksUp(sim->DepartmentLock1, 1);
        co_await Say(sim->sounds->Step7_7);
        co_await LocksUp(sim->DepartmentLock2, 2);
        sim->TeleportPlayer(sim->S7_4_WarpPoint);
        co_await Say(sim->sounds->Step7_8);
        DeptLockPosition();
        AwaitFit(sim->DeptLockSnapzone, &S7_New::OnDeptLockSnapped);
    }

    /// The colleague's motion, his lock shown, and he is gone behind a fade.
    Routine LocksUp(Ref<Object> lock, int clearSeconds) {
        Colleague()->Show();
        co_await Animate(sim->S7_NPC, "LOTO_Motion", 2);
        lock->Show();
        Chime();
        sim->SetFade(false);
        co_await WaitForSeconds(1);
        Colleague()->Hide();
        sim->SetFade(true);
        co_await WaitWhole(clearSeconds);
    }

    Routine Outro() {
        co_await Say(sim->sounds->Step7_9);
        Chime();
        CompleteInternalStep();
    }
};

/// The supply given back after the work, told and not done.
class S8_Restoration : public IsolationStep {
    SUB_STEPS(Intro, Outro);

    Routine Intro() {
        sim->TeleportPlayer(sim->S8_WarpPoint);
        co_await Say(sim->sounds->Step8_1);
        co_await Say(sim->sounds->Step8_2);
        CompleteInternalStep();
    }

    Routine Outro() {
        co_await Say(sim->sounds->Step8_3);
        Chime();
        CompleteInternalStep();
    }
};

/// The quiz. Its words are the step's own, so they are heard also when the module skips its voice-overs.
class M4_Evaluation : public EvaluationStep<Sim_Energy_Isolation, Questions::EvaluationHandler> {
    SUB_STEPS(Evaluate);

    Routine Evaluate() {
        sim->TeleportPlayer(sim->Evaluation_WarpPoint);
        co_await sim->WaitForSeconds(1);
        co_await PlayAudioAndWait(sim->sounds->Step9_1, 0);
        StartQuiz();
    }

protected:
    EvaluationForm Form() const override { return {.logsMissingClip = false}; }

    Routine AfterTheQuiz() override {
        co_await PlayAudioAndWait(sim->sounds->Step9_2, 0);
        TheQuiz()->Show();
        TheQuiz()->ShowScore();
        co_await sim->WaitForSeconds(2);
        co_await PlayAudioAndWait(sim->sounds->Step9_3, 0);
        StopListening();
        CompleteInternalStep();
    }
};

/// Power off and on as steps of their own: they begin and never end, for the list holds the panel's step
/// and the restoration in their places.
class S4_PowerOff : public IsolationStep {};
class S8_PowerOn : public IsolationStep {};

/// The isolator box as a step of its own: it waits in its first sub-step for good.
class S6_IsolatorBox : public IsolationStep {
    SUB_STEPS(Intro, Outro);

public:
    Routine OnKeySnapped() { co_return; }
    void SetObjectPosition() {}

private:
    void Intro() {}
    void Outro() { CompleteInternalStep(); }
};

/// The colleague's department lock taken off: it goes while the view is clear, and a fade follows.
class S7_RemoveLock : public IsolationStep {
    SUB_STEPS(Intro, Outro);

    Routine Intro() {
        co_await Say(sim->sounds->Step7_1);
        sim->DepartmentLock->Hide();
        Chime();
        sim->SetFade(false);
        co_await WaitForSeconds(1);
        sim->SetFade(true);
        CompleteInternalStep();
    }

    Routine Outro() {
        co_await Say(sim->sounds->Step7_2);
        Chime();
        CompleteInternalStep();
    }
};

}  // namespace

void m4::RegisterLockSteps(Registry& registry) {
    registry.Add<S5_CloseDoor, S6_New, S7_New, S8_Restoration, M4_Evaluation, S4_PowerOff, S8_PowerOn,
                 S6_IsolatorBox, S7_RemoveLock>();
}

}  // namespace tavik
