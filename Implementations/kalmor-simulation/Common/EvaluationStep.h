#pragma once

#include "Engine/Core/Log.h"
#include "Implementations/kalmor-simulation/Common/PlantStep.h"

namespace tavik {

/// How one module's evaluation step differs from the others'.
struct EvaluationForm {
    /// A question without a voice-over says so in the log.
    bool logsMissingClip = true;
};

/// The end-of-module quiz, from the step's side: it listens to the quiz's four class-wide events just
/// before it starts it, plays each question's voice-over, chimes on every answer, right or wrong alike, and
/// after the last answer shows the score board, and then ends its sub-step.
///
/// `Quiz` is the platform's quiz. The step's sub-steps and what comes before the start are its module's.
template <std::derived_from<PlantSim> SimType, class Quiz>
class EvaluationStep : public PlantStep<SimType> {
public:
    void EvaluationHandler_OnCorrectAnswered() { this->PlaySFXAudio(sim->sounds->sfxChime); }
    void EvaluationHandler_OnWrongAnswered() { this->PlaySFXAudio(sim->sounds->sfxChime); }

    void EvaluationHandler_OnQuestionSet(Asset<const AudioClip> clip) {
        if (!clip) {
            if (Form().logsMissingClip) Log::Info("clip null");
            return;
        }
        this->PlayAudio(clip);
    }

    /// After the last answer; the quiz has hidden itself.
    void QuestionHandler_OnEvaluationEnd() { AfterTheQuiz(); }

protected:
    using PlantStep<SimType>::sim;

    virtual EvaluationForm Form() const { return {}; }
    virtual Ref<Quiz> TheQuiz() const { return sim->evaluationHandler; }

    /// Listens to the quiz and starts it. The sub-step stays open until the end handler.
    void StartQuiz() {
        Quiz::OnCorrectAnswered().Add(this, &EvaluationStep::EvaluationHandler_OnCorrectAnswered);
        Quiz::OnWrongAnswered().Add(this, &EvaluationStep::EvaluationHandler_OnWrongAnswered);
        Quiz::OnEvaluationEnd().Add(this, &EvaluationStep::QuestionHandler_OnEvaluationEnd);
        Quiz::OnQuestionSet().Add(this, &EvaluationStep::EvaluationHandler_OnQuestionSet);
        TheQuiz()->StartEvaluation();
    }

    void StopListening() {
        Quiz::OnCorrectAnswered().Remove(this, &EvaluationStep::EvaluationHandler_OnCorrectAnswered);
        Quiz::OnWrongAnswered().Remove(this, &EvaluationStep::EvaluationHandler_OnWrongAnswered);
        Quiz::OnEvaluationEnd().Remove(this, &EvaluationStep::QuestionHandler_OnEvaluationEnd);
        Quiz::OnQuestionSet().Remove(this, &EvaluationStep::EvaluationHandler_OnQuestionSet);
    }

    /// The closing words around the score board.
    virtual Routine AfterTheQuiz() {
        co_await this->PlayAudioAndWait(sim->sounds->Q_Confirmation, 0);
        TheQuiz()->Show();
        TheQuiz()->ShowScore();
        co_await this->PlayAudioAndWait(sim->sounds->Q_EndModule, 0);
        StopListening();
        this->CompleteInternalStep();
    }
};

}  // namespace tavik
