// The quiz at the end of the truck loading.

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/Common/EvaluationStep.h"
#include "Implementations/kalmor-simulation/M5/M5Step.h"

namespace tavik {
namespace {

class M5_Final_Evaluation : public EvaluationStep<Sim_Truck_Loading, Questions::EvaluationHandler> {
    SUB_STEPS(Intro, Evaluate, Outro);

public:
    /// The evaluation's own button ends the closing chime early. While the quiz is on, it does nothing,
    /// so that the module cannot end with questions unanswered.
    void final_revision(bool /*ans*/) {
        if (_internalStepHandler.CurrentStep() != static_cast<int>(InternalStep::Outro)) return;
        PlaySFXAudio(sim->sounds->sfxChime);
        CompleteInternalStep();
    }

private:
    Routine Intro() {
        Log::Info("Final evaluation step of truck loading.");
        sim->TeleportPlayer(sim->WarpPoint11, false);
        co_await WaitForSeconds(1);
        CompleteInternalStep();
    }

    Routine Evaluate() {
        co_await PlayAudioAndWait(sim->sounds->Q_Intro, 0);
        sim->EvalBtn->ButtonReleased.Add(this, &M5_Final_Evaluation::final_revision);
        StartQuiz();
    }

    Routine Outro() {
        co_await sim->PlayAudioAndWait(sim->sounds->sfxChime, 0, true);
        CompleteInternalStep();
    }
};

}  // namespace

void m5::RegisterEvaluation(Registry& registry) {
    registry.Add<M5_Final_Evaluation>();
}

}  // namespace tavik
