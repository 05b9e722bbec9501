// Before the work and after it: the kit, the permit, the barricade and the bystanders; the extinguishers,
// the thirty minutes' watch and the end, which asks nothing.

#include "Engine/Core/Registry.h"
#include "Framework/Platform/Widgets/NetworkedVRButton.h"
#include "Implementations/kalmor-simulation/Common/InHand.h"
#include "Implementations/kalmor-simulation/Common/MinuteCount.h"
#include "Implementations/kalmor-simulation/Common/PPEStep.h"
#include "Implementations/kalmor-simulation/M7/FireWatchStep.h"

namespace tavik {
namespace {

/// The notice, whose press the scene binds to `OnOkButtonPressed(col)`, then the kit.
class M7_PPEStep : public PPEStep<Sim_FireWatcher, VRButtonNet> {
    SUB_STEPS(Disclaimer, Intro, Outro);

protected:
    PPEForm Form() const override { return {.moduleSpeaks = true}; }
    Ref<Object> WarpPoint() const override { return sim->PPEWarpPoint; }
    Ref<Object> Panel() const override { return sim->DisclaimerPanel; }
    void StartPPEPulsing() override {
        sim->PulseHelper->StartPPEPulsing(sim->audioManager, sim->KitHighlighters(),
                                          sim->sounds->PPE_Reminder, 5);
    }
    void StopPPEPulsing() override { sim->PulseHelper->StopPPEPulsing(); }
};

/// A colleague comes with the hot-work permit and hands it over; it is held up before the eyes to be read.
class S1_WorkPermit : public FireWatchStep {
    SUB_STEPS(Intro, Permit, Outro);

    Routine Intro() {
        TeleportPlayer(sim->S1_WarpPoint);
        co_await Say(sim->sounds->S1_Intro);
        co_await Say(sim->sounds->S1_Explain);
        CompleteInternalStep();
    }

    Routine Permit() {
        const Ref<Object> colleague = sim->S1_NPC;
        colleague->SetLocalPosition(sim->S1_NPCWarpPoint->LocalPosition());
        colleague->SetLocalRotation(sim->S1_NPCWarpPoint->LocalRotation());
        sim->S1_PermitWithNPC->Show();
        sim->S1_Permit->Show();
        colleague->Show();
        co_await sim->PlayAnimationAndWait(colleague->Get<AnimationPlayer>(), "Giving", 2);
        plant::HoldUpBeforeTheEyes(sim->S1_Permit, 0.4f, {0, 90, -90}, {2, 1, 2}, 1s);
        co_await WaitForSeconds(6.5f);
        sim->S1_Permit->Hide();
        colleague->Hide();
        CompleteInternalStep();
    }

    Routine Outro() {
        co_await Say(sim->sounds->S1_Outro);
        CompleteInternalStep();
    }
};

/// Barricading the hot work: a page on why, the question, and a page on how.
///
/// A wrong answer is told why and the module goes on with its next question, as a right one does; the panel
/// goes at once, so that no second answer ends a later sub-step. The step ends once the second page has
/// been read and the words about it said, whichever is later.
class S2_Barricade : public AskingStep<S2_Barricade> {
    SUB_STEPS(Intro, Task, Outro);

public:
    Routine NextClicked() {
        const int page = CurrentSubStep();
        sim->Panel->panel->Hide();
        co_await Say(sim->sounds->sfxChime);
        co_await Wait(1000);
        if (page == static_cast<int>(InternalStep::Intro)) {
            CompleteInternalStep();
        } else if (page == static_cast<int>(InternalStep::Outro)) {
            secondPageRead_ = true;
            if (outroSaid_) CompleteInternalStep();
        }
    }

    Routine QuestionHandler_OnCorrectAnswered() {
        if (!Asking()) co_return;
        answered_ = true;
        co_await Say(sim->sounds->S2_CorrectAnswer);
        CompleteInternalStep();
    }

    Routine QuestionHandler_OnWrongAnswered() {
        if (!Asking()) co_return;
        answered_ = true;
        Panel()->GetObject().Hide();
        SkipToTheNextQuestion();
        co_await Say(sim->sounds->S2_WrongAnswer);
        CompleteInternalStep();
    }

private:
    bool Asking() const { return CurrentSubStep() == static_cast<int>(InternalStep::Task) && !answered_; }
    /// The panel keeps a wrong answer's question for another try; this one is not asked again.
    void SkipToTheNextQuestion() const {
        const int count = static_cast<int>(Panel()->_questionsObject->questions.size());
        if (count > 0) Panel()->_questionNumber = (Panel()->_questionNumber + 1) % count;
    }

    Routine Intro() {
        TeleportPlayer(sim->S2_WarpPoint);
        co_await Say(sim->sounds->S2_Intro);
        co_await Say(sim->sounds->S2_Explain);
        OfferPages(sim->Panel, 1, &S2_Barricade::NextClicked);
    }

    Routine Task() {
        co_await Say(sim->sounds->S2_Task);
        Ask(0);
    }

    Routine Outro() {
        OfferPages(sim->Panel, 1, &S2_Barricade::NextClicked);
        co_await Say(sim->sounds->S2_Explain2);
        co_await Say(sim->sounds->S2_Outro);
        outroSaid_ = true;
        if (secondPageRead_) CompleteInternalStep();
    }

    bool answered_ = false;
    bool outroSaid_ = false;
    bool secondPageRead_ = false;
};

/// Bystanders near the hot work, and whether they must be sent away; asked until the answer is right.
class S3_Evacuation : public AskingStep<S3_Evacuation> {
    SUB_STEPS(Intro, Task, Outro);

public:
    Routine QuestionHandler_OnCorrectAnswered() {
        if (CurrentSubStep() != static_cast<int>(InternalStep::Task)) co_return;
        sim->S3_NPCs->Hide();
        co_await Say(sim->sounds->sfxChime);
        CompleteInternalStep();
    }

    Routine QuestionHandler_OnWrongAnswered() {
        if (CurrentSubStep() != static_cast<int>(InternalStep::Task)) co_return;
        co_await Effect(sim->sounds->sfxBuzzer);
    }

private:
    /// The answers are heard from the bystanders' place on.
    bool ListensFromEntry() const override { return false; }

    Routine Intro() {
        Listen(true);
        TeleportPlayer(sim->S3_WarpPoint);
        co_await Say(sim->sounds->S3_Intro);
        CompleteInternalStep();
    }

    Routine Task() {
        co_await Say(sim->sounds->S3_Task);
        sim->S3_NPCs->Show();
        Ask(1);
    }

    Routine Outro() {
        co_await Say(sim->sounds->S3_Outro);
        CompleteInternalStep();
    }
};

/// Where the extinguishers stand: they pulse for a moment.
class S5_FireExtinguisher : public FireWatchStep {
    SUB_STEPS(Intro, Task, Outro);

public:
    void HighlightExtinguishers(bool val) const {
        for (const Ref<ObjectHighlighter>& highlighter :
             sim->S5_Extinguishers->GetAllInChildren<ObjectHighlighter>()) {
            if (val) {
                highlighter->StartPulse(-1, 1, std::nullopt);
            } else {
                highlighter->StopPulse();
            }
        }
    }

private:
    Routine Intro() {
        TeleportPlayer(sim->S5_WarpPoint);
        co_await Say(sim->sounds->S5_Intro);
        co_await Say(sim->sounds->S5_Explain);
        CompleteInternalStep();
    }

    Routine Task() {
        co_await Say(sim->sounds->S5_Task);
        HighlightExtinguishers(true);
        co_await WaitForSeconds(2);
        HighlightExtinguishers(false);
        CompleteInternalStep();
    }

    Routine Outro() {
        co_await Say(sim->sounds->S5_Explain2);
        co_await Say(sim->sounds->S5_Outro);
        CompleteInternalStep();
    }
};

/// The watch after the work: thirty minutes of running time on the clock, then three pages of precautions.
/// The trainee stays where the extinguishers were shown.
class S6_Precautions : public FireWatchStep {
    SUB_STEPS(Intro, Task, Outro);

public:
    void CompleteStep() { CompleteInternalStep(); }
    void PanelScript_OnPanelsFinished() { CompleteInternalStep(); }

private:
    Routine Intro() {
        co_await Say(sim->sounds->S6_Intro);
        co_await Say(sim->sounds->S6_Explain);
        plant::CountMinutes(*sim->MonoScript, sim->Countdown, 30, [this] { CompleteStep(); });
    }

    Routine Task() {
        co_await WaitForSeconds(2);
        sim->S6_Clock->Hide();
        co_await Say(sim->sounds->S6_Explain2);
        co_await Say(sim->sounds->S6_Explain3);
        // The pages stay up once read: nothing of the module takes them down.
        OfferPages(sim->Panel, 3, &S6_Precautions::PanelScript_OnPanelsFinished);
    }

    Routine Outro() {
        co_await Say(sim->sounds->S6_Outro);
        CompleteInternalStep();
    }
};

/// The module ends without a quiz, a moment after the last words.
class M7_Evaluation : public FireWatchStep {
    SUB_STEPS(InternalStepOne);

    Routine InternalStepOne() {
        co_await Wait(2000);
        CompleteInternalStep();
    }
};

}  // namespace

void m7::RegisterWatchSteps(Registry& registry) {
    registry.Add<M7_PPEStep, S1_WorkPermit, S2_Barricade, S3_Evacuation, S5_FireExtinguisher, S6_Precautions,
                 M7_Evaluation>();
}

}  // namespace tavik
