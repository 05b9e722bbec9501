// The hazards along the walkway, each with its question: the sleeping worker, the clinker spill, the belt
// guard's railing, the deck plate and the loose pull cord.

#include "Engine/Core/Registry.h"
#include "Engine/Physics/Collider.h"
#include "Implementations/kalmor-simulation/M3/WalkwayStep.h"

namespace tavik {
namespace {

/// A worker asleep beside the running belt, under the sign that forbids it. The right answer wakes him.
class S1_ConveyorBeltWalkway : public WalkwayHazardStep {
protected:
    HazardWords Words() const override {
        const auto& s = sim->sounds;
        return {.task = s->S1_Task, .right = s->S1_RightAns, .wrong = s->S1_WrongAns, .outro = s->S1_Outro};
    }

    Routine Intro() override {
        co_await Wait(500);
        TeleportPlayer(sim->SpawnLocation);
        co_await Wait(500);
        co_await Say(sim->sounds->S1_Intro_1);
        Marker()->Show();
        co_await Say(sim->sounds->S1_Intro_2);
        CompleteInternalStep();
    }

    void Resolve() override {
        Marker()->Hide();
        sim->Prohibition->Hide();
        sim->SleepingWorker->Get<AnimationPlayer>()->Play("SleepAndWake");
    }

    void ClearUp() override { sim->SleepingWorker->Hide(); }

private:
    Ref<Object> Marker() const { return sim->SleepingWorker->Child(2); }
};

/// Clinker spilled on the walkway, marked while the question is open and cleared as the step ends.
class S2 : public WalkwayHazardStep {
protected:
    HazardWords Words() const override {
        const auto& s = sim->sounds;
        return {.task = s->S2_Task,
                .right = s->S2_RightAns,
                .wrong = s->S2_WrongAns,
                .outro = s->S2_Outro,
                .logsAnswers = false};
    }

    Routine Intro() override {
        TeleportPlayer(sim->ClinkerLocation);
        co_await Wait(500);
        co_await Say(sim->sounds->S2_Intro);
        CompleteInternalStep();
    }

    void Stage() override { sim->Clinkers->Child(0)->Show(); }

    /// The heap stays in the scene for the part of it that lies at the foot bridge.
    void ClearUp() override {
        sim->Clinkers->Child(0)->Hide();
        sim->Clinkers->Get<MeshRenderer>()->SetEnabled(false);
        sim->Clinkers->Child(2)->Hide();
    }
};

/// The railing between the walkway and the belt, pulsing while it is asked about.
class S3 : public WalkwayHazardStep {
protected:
    HazardWords Words() const override {
        const auto& s = sim->sounds;
        return {.task = s->S3_Task_1,
                .right = s->S3_RightAction,
                .wrong = s->S3_WrongAction,
                .outro = s->S3_Outro};
    }

    Routine Intro() override {
        co_await Wait(1000);
        TeleportPlayer(sim->BeltGuardingLocation);
        co_await Say(sim->sounds->S3_Intro);
        CompleteInternalStep();
    }

    void Stage() override { Pulse(sim->Railing); }
    void Resolve() override { StopPulse(sim->Railing); }
};

/// The deck plate behind the railing, which fades to show it. Its answers are a chime or a buzzer alone.
class S4 : public WalkwayStep {
    SUB_STEPS(Intro, Step, Outro);

public:
    void QuestionHandler_OnCorrectAnswered() {
        Log::Info("Correct");
        PlaySFXAudio(sim->sounds->sfxChime);
        StopPulse(sim->DeckPlate);
        CompleteInternalStep();
    }

    void QuestionHandler_OnWrongAnswered() {
        Log::Info("Wrong");
        PlaySFXAudio(sim->sounds->sfxBuzzer);
    }

    /// For a scene that lets the plate be touched: a buzzer, and the plate is done with. Only the question's
    /// sub-step listens, and only once.
    void Touched() {
        if (CurrentSubStep() != static_cast<int>(InternalStep::Step) || touched_) return;
        touched_ = true;
        PutAside();
    }
    OPERATION(Touched);

private:
    Routine PutAside() {
        co_await PlayAudioAndWait(sim->sounds->sfxBuzzer, 0);
        sim->DeckPlate->Get<BoxCollider>()->SetEnabled(false);
        StopPulse(sim->DeckPlate);
        CompleteInternalStep();
    }

    Routine Intro() {
        TeleportPlayer(sim->BeltGuardingLocation);
        co_await Wait(500);
        CompleteInternalStep();
    }

    Routine Step() {
        co_await Wait(1000);
        Pulse(sim->DeckPlate);
        Fade(sim->Railing, 0.15f);
        co_await Say(sim->sounds->S4_Task);
        Listen(true);
        AskQuestion();
    }

    Routine Outro() {
        Listen(false);
        Fade(sim->Railing, 1);
        co_await Say(sim->sounds->S4_Outro);
        // Back over its opening.
        sim->DeckPlate->SetPosition({0, 0, 0});
        co_await Chime();
        CompleteInternalStep();
    }

    void Listen(bool on) {
        SubscriptionToQuestionHandler(this, on, &S4::QuestionHandler_OnCorrectAnswered,
                                      &S4::QuestionHandler_OnWrongAnswered);
    }

    bool touched_ = false;
};

/// The pull cord sagging between two posts; after the right answer it is set taut.
class S5 : public WalkwayHazardStep {
protected:
    HazardWords Words() const override {
        const auto& s = sim->sounds;
        return {.task = s->S5_Task, .right = s->S5_RightAns, .wrong = s->S5_WrongAns, .outro = s->S5_Outro};
    }

    Routine Intro() override {
        TeleportPlayer(sim->LooseCordLocation);
        co_await Wait(500);
        co_await Say(sim->sounds->S5_Intro);
        CompleteInternalStep();
    }

    void Stage() override { Pulse(sim->LooseCord); }
    /// The cord pulses while the words are said.
    void AfterTheRightAnswer() override { StopPulse(sim->LooseCord); }

    void ClearUp() override {
        sim->LooseCord->Hide();
        sim->StraightCord->Show();
    }
};

}  // namespace

void m3::RegisterHazardSteps(Registry& registry) {
    registry.Add<S1_ConveyorBeltWalkway, S2, S3, S4, S5>();
}

}  // namespace tavik
