// The packing plant's quiz, where the work-ethics pages were read.

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/Common/EvaluationStep.h"
#include "Implementations/kalmor-simulation/M1/M1Step.h"

namespace tavik {
namespace {

class M1_Evaluation : public EvaluationStep<Kalmor_Sim, Questions::EvaluationHandler> {
    SUB_STEPS(Evaluate);

    Routine Evaluate() {
        TeleportPlayer(sim->WWEintroWarpPoint);
        // The work-ethics step shows this panel on entry and does not hide it in its own routines,
        // so it is cleared here.
        sim->introCanvasManager->Hide();
        co_await PlayAudioAndWait(sim->sounds->Q_Intro, 0);
        co_await PlayAudioAndWait(sim->sounds->Q_Task, 0);
        // Starts only after both lines are spoken, so no question competes with the voice.
        StartQuiz();
    }
};

}  // namespace

void m1::RegisterEvaluation(Registry& registry) {
    registry.Add<M1_Evaluation>();
}

}  // namespace tavik
