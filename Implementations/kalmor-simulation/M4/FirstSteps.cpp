// Before the panel: the kit, the permit from a colleague, the hasp and the lock-out lock collected, and the
// question on rubber mats.

#include "Engine/Core/Log.h"
#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/Common/InStepQuestion.h"
#include "Implementations/kalmor-simulation/Common/PPEStep.h"
#include "Implementations/kalmor-simulation/M4/IsolationStep.h"

namespace tavik {
namespace {

using Sim = Sim_Energy_Isolation;

/// The notice, which can be agreed to once it has been read out, then the kit, with the changing room's
/// screen showing what to wear. The gloves, whenever they are put on among the items, glove both hands.
class M4_PPE_Step : public PPEStep<Sim, VRButtonNet> {
    SUB_STEPS(PreIntro, Intro, Outro);

protected:
    Routine PreIntro() { return Disclaimer(); }

    PPEForm Form() const override {
        return {.notice = PPEForm::Notice::WaitTeleportSpeakListen,
                .agree = PPEForm::Agree::UnlistenHideChime,
                .intro = PPEForm::Intro::WaitSpeakAllListen,
                .secondExplanation = true,
                .chimeAfterOutro = true,
                .moduleSpeaks = true,
                .hearsEachItem = true};
    }
    Ref<Object> WarpPoint() const override { return sim->PPE_WrapPoint; }
    Ref<Object> Panel() const override { return sim->PPEPanel; }
    Ref<VRButtonNet> NoticeButton() const override { return sim->Disclaimer; }
    void AtEntry() override { sim->ChangePPEScreen(); }
    void ItemWorn(const Ref<Object>& item) override {
        plant::PutOnGloves(item, {sim->L_Hand, sim->R_Hand}, sim->Glove_Material);
    }
    void StartPPEPulsing() override {
        sim->PulseHelper->StartPPEPulsing(sim->audioManager, sim->KitHighlighters(),
                                          sim->sounds->PPE_Reminder, 5);
    }
    void StopPPEPulsing() override { sim->PulseHelper->StopPPEPulsing(); }
};

/// The permit to work: a colleague hands it over, it grows before the trainee's eyes, and a touch takes it.
class S1_CheckPTW : public IsolationStep {
    SUB_STEPS(Intro, CheckPTW, Outro);

public:
    Routine OnPTWTouched() {
        PTWPulse(false);
        co_await VoicedChime();
        co_await WaitForSeconds(2);
        sim->PTWObj->Ungrab();
        sim->PTWObj->GetObject().Hide();
        sim->PTWObjWithNPC->Hide();
        CompleteInternalStep();
    }

    void PTWPulse(bool val) const { Pulse(ObjectRef{sim->PTWObj}, val); }

private:
    Routine Intro() {
        Log::Info("Step 1 of energy isolation");
        sim->TeleportPlayer(sim->S1_WarpPoint);
        co_await WaitForSeconds(1);
        co_await Say(sim->sounds->Step1_1);
        co_await Say(sim->sounds->Step1_2);
        CompleteInternalStep();
    }

    Routine CheckPTW() {
        sim->PTWObjWithNPC->Show();
        co_await Animate(sim->NPCAnims, "Giving", 2);
        const Ref<Object> permit = ObjectRef{sim->PTWObj};
        permit->Show();
        plant::HoldUpBeforeTheEyes(permit, 0.7f, {0, 180, -90}, {2, 1, 2}, 0.5s);
        co_await WaitForSeconds(1);
        PTWPulse(true);
        Once(sim->PTWObj->Touched, &S1_CheckPTW::OnPTWTouched);
        // It can be touched from now on. It appears along the gaze, where a hand may already rest; that
        // hand touches it as its collider comes on, and need not leave it to touch it again.
        SetCollider(permit, true);
    }

    Routine Outro() {
        co_await Say(sim->sounds->Step1_3);
        co_await VoicedChime();
        CompleteInternalStep();
    }
};

/// The hasp, then the lock-out lock with its key, each taken from the table and let go of.
class S2_LoToLock : public IsolationStep {
    SUB_STEPS(Intro, LotoLock, Outro);

public:
    Routine OnHaspUnGrab() {
        co_await Collected(sim->Interactable_Hasp);
        CompleteInternalStep();
    }
    Routine OnLoToLockUnGrab() {
        co_await Collected(sim->Interactable_LotoLock);
        CompleteInternalStep();
    }

    void SetHasp(bool val) const {
        Pulse(sim->Hasp, val);
        SetCollider(sim->Hasp, val);
    }
    void SetLotoLock(bool val) const {
        Pulse(sim->LotoLock, val);
        Pulse(sim->M4_Key, val);
        SetCollider(sim->LotoLock, val);
    }

private:
    Routine Intro() {
        Log::Info("Step 2 of Energy Isolation");
        sim->TeleportPlayer(sim->S2_1_WarpPoint);
        co_await WaitForSeconds(1);
        co_await Say(sim->sounds->Step2_1);
        SetHasp(true);
        Once(sim->Interactable_Hasp->Ungrabbed, &S2_LoToLock::OnHaspUnGrab);
    }

    void LotoLock() {
        sim->TeleportPlayer(sim->S2_2_WarpPoint);
        SetLotoLock(true);
        Once(sim->Interactable_LotoLock->Ungrabbed, &S2_LoToLock::OnLoToLockUnGrab);
    }

    Routine Outro() {
        co_await Say(sim->sounds->Step2_2);
        co_await VoicedChime();
        CompleteInternalStep();
    }

    /// Let go of: out of the hand, put away, and half a second.
    Routine Collected(Ref<Interactable> tool) {
        tool->Ungrab();
        Chime();
        if (tool == sim->Interactable_Hasp) {
            SetHasp(false);
        } else {
            SetLotoLock(false);
        }
        tool->GetObject().Hide();
        co_await WaitForSeconds(0.5f);
    }
};

/// Where to stand at a live panel: the question on rubber mats, asked until it is answered right.
class S3_RubberMats : public IsolationStep {
    SUB_STEPS(Intro, Outro);

public:
    Routine QuestionHandler_OnCorrectAnswered() {
        // Its listeners stay until its words are said; an answer raised meanwhile is not a second one.
        if (std::exchange(answered_, true)) co_return;
        Log::Info("correct step 3 questions");
        Chime();
        co_await Say(sim->sounds->Step3_2);
        Listen(false);
        CompleteInternalStep();
    }

    Routine QuestionHandler_OnWrongAnswered() {
        if (answered_) co_return;
        PlaySFXAudio(sim->sounds->sfxBuzzer);
        co_await Say(sim->sounds->Step3_3);
    }

private:
    bool answered_ = false;

    void Listen(bool on) {
        SubscriptionToQuestionHandler(this, on, &S3_RubberMats::QuestionHandler_OnCorrectAnswered,
                                      &S3_RubberMats::QuestionHandler_OnWrongAnswered);
    }

    Routine Intro() {
        sim->TeleportPlayer(sim->S3_WarpPoint);
        co_await Say(sim->sounds->Step3_1);
        Listen(true);
        sim->questionHandler->ShowQuestion(1, 40, 0);
    }

    Routine Outro() {
        co_await WaitForSeconds(1);
        co_await Say(sim->sounds->Step3_4);
        co_await WaitForSeconds(1);
        co_await Say(sim->sounds->Step3_5);
        co_await VoicedChime();
        CompleteInternalStep();
    }
};

}  // namespace

void m4::RegisterFirstSteps(Registry& registry) {
    registry.Add<M4_PPE_Step, S1_CheckPTW, S2_LoToLock, S3_RubberMats>();
}

}  // namespace tavik
