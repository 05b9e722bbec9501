// The cooler's steps: the kit, the permit issued by a colleague, the four parts of the work that the
// permit's pages have covered and that therefore pass straight on, and the quiz where the permit was issued.

#include "Implementations/kalmor-simulation/M8/Steps.h"
#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/Common/EvaluationStep.h"
#include "Implementations/kalmor-simulation/Common/InHand.h"
#include "Implementations/kalmor-simulation/Common/PPEStep.h"

namespace tavik {
namespace {

using Sim = Sim_Pyro_Snowman_Cleaning_Safety;

/// The notice, which can be agreed to once it has been read out, then the kit. The module speaks, so a
/// trainer who skips the voice-overs goes through at once.
class M8_PPE_Step : public PPEStep<Sim, MyVRButtonKL> {
    SUB_STEPS(PreIntro, Intro, Outro);

protected:
    Routine PreIntro() { return Disclaimer(); }

    PPEForm Form() const override {
        return {.notice = PPEForm::Notice::WaitTeleportSpeakListen,
                .agree = PPEForm::Agree::UnlistenHideChime,
                .intro = PPEForm::Intro::WaitSpeakAllListen,
                .secondExplanation = true,
                .chimeAfterOutro = true,
                .moduleSpeaks = true};
    }
    Ref<Object> WarpPoint() const override { return sim->PPE_WrapPoint; }
    Ref<Object> Panel() const override { return sim->DisclaimerPanel; }
    Ref<MyVRButtonKL> NoticeButton() const override { return sim->Disclaimer; }
    void StartPPEPulsing() override {
        sim->PulseHelper->StartPPEPulsing(sim->audioManager, sim->KitHighlighters(),
                                          sim->sounds->PPE_Reminder, 5);
    }
    void StopPPEPulsing() override { sim->PulseHelper->StopPPEPulsing(); }
};

/// The permit to work: three pages on how the work is done, then a colleague hands the permit over and it
/// is held up before the eyes.
class S1_PTW_Issuance : public PlantStep<Sim> {
    SUB_STEPS(Intro, PTW, Outro);

public:
    /// Next on the last page.
    Routine NextClicked() {
        sim->Panel->panel->Hide();
        co_await Say(sim->sounds->sfxChime);
        co_await sim->WaitForSeconds(1);
        CompleteInternalStep();
    }

private:
    tavik::Wait Say(Asset<const AudioClip> clip) const { return sim->PlayAudioAndWait(clip, 0); }
    Ref<Object> Colleague() const { return sim->NPCAnims->GetObject(); }

    Routine Intro() {
        sim->TeleportPlayer(sim->S1_WarpPoint);
        co_await sim->WaitForSeconds(1);
        co_await Say(sim->sounds->Step1_1);
        co_await Say(sim->sounds->sfxChime);
        co_await sim->WaitForSeconds(1);
        sim->Panel->panel->Show();
        OfferPages(sim->Panel, 3, &S1_PTW_Issuance::NextClicked);
    }

    Routine PTW() {
        co_await Say(sim->sounds->Step1_2);
        co_await sim->WaitForSeconds(1);
        Colleague()->Show();
        co_await sim->PlayAnimationAndWait(sim->NPCAnims, "Giving", 2);
        sim->PTW->Show();
        plant::HoldUpBeforeTheEyes(sim->PTW, 0.7f, {0, 90, -90}, {2, 1, 2}, 1s);
        co_await sim->WaitForSeconds(2);
        Colleague()->Hide();
        sim->PTW->Hide();
        CompleteInternalStep();
    }

    Routine Outro() {
        co_await Say(sim->sounds->Step1_3);
        co_await Say(sim->sounds->sfxChime);
        CompleteInternalStep();
    }
};

/// A part of the work that the permit's pages teach: it shows, says and waits for nothing, and ends as it
/// begins.
class PassThroughStep : public PlantStep<Sim> {
    SUB_STEPS(Intro, Outro);

    void Intro() { CompleteInternalStep(); }
    void Outro() { CompleteInternalStep(); }
};

class S2_Cooler_Access_Control_Area : public PassThroughStep {};
class S3_Energy_Isolation : public PassThroughStep {};
class S4_Snowman_Cleaning : public PassThroughStep {};
class S5_Post_Snowman_Cleaning : public PassThroughStep {};

/// The quiz, taken where the permit was issued. Its words are the step's own, so they are heard also when
/// the module skips its voice-overs.
class M8_Evaluation : public EvaluationStep<Sim, Questions::EvaluationHandler> {
    SUB_STEPS(Evaluate);

    Routine Evaluate() {
        sim->TeleportPlayer(sim->S1_WarpPoint);
        co_await sim->WaitForSeconds(1);
        co_await PlayAudioAndWait(sim->sounds->Q_Intro, 0);
        co_await sim->WaitForSeconds(1);
        co_await PlayAudioAndWait(sim->sounds->Q_Task, 0);
        PlaySFXAudio(sim->sounds->sfxChime);
        co_await sim->WaitForSeconds(1);
        StartQuiz();
    }

protected:
    EvaluationForm Form() const override { return {.logsMissingClip = false}; }

    Routine AfterTheQuiz() override {
        co_await sim->WaitForSeconds(1);
        co_await PlayAudioAndWait(sim->sounds->Q_Confirmation, 0);
        TheQuiz()->Show();
        TheQuiz()->ShowScore();
        co_await sim->WaitForSeconds(4);
        co_await PlayAudioAndWait(sim->sounds->Q_EndModule, 0);
        StopListening();
        co_await sim->WaitForSeconds(1);
        CompleteInternalStep();
    }
};

}  // namespace

void m8::RegisterSteps(Registry& registry) {
    registry.Add<M8_PPE_Step, S1_PTW_Issuance, S2_Cooler_Access_Control_Area, S3_Energy_Isolation,
                 S4_Snowman_Cleaning, S5_Post_Snowman_Cleaning, M8_Evaluation>();
}

}  // namespace tavik
