#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Framework/Runtime/Feedback/ObjectHighlighter.h"
#include "Implementations/kalmor-simulation/Common/InStepQuestion.h"
#include "Implementations/kalmor-simulation/Common/PlantStep.h"
#include "Implementations/kalmor-simulation/M3/Sim_ConveyorBeltWalkway.h"

namespace tavik {

class Registry;

/// A step on the walkway. Its words are said on the voice source with a second after each, and its
/// chimes there too, with nothing after.
class WalkwayStep : public PlantStep<Sim_ConveyorBeltWalkway> {
protected:
    tavik::Wait Say(Asset<const AudioClip> clip, int extraSeconds = 1) const {
        return PlayAudioAndWait(clip, extraSeconds);
    }
    tavik::Wait Chime() const { return PlayAudioAndWait(sim->sounds->sfxChime, 0); }
    /// The question panel 40 degrees to the trainee's right, with the question that comes next.
    void AskQuestion() const { sim->quesitonHandler->ShowQuestion(1, 40, -1); }

    static void Pulse(const Ref<Object>& object) {
        object->Get<ObjectHighlighter>()->StartPulse(-1, 1, std::nullopt);
    }
    static void StopPulse(const Ref<Object>& object) { object->Get<ObjectHighlighter>()->StopPulse(); }
    /// What the object shows fades to `opacity` in 2 s.
    static void Fade(const Ref<Object>& object, float opacity) {
        plant::FadeTo(object->Get<MeshRenderer>(), opacity, Seconds{2});
    }
};

/// A hazard staged at a place on the walkway, with a question about it: the trainee is taken there and
/// told about it, answers until the answer is right, and hears why.
///
/// The answer handlers listen from the question until the step's last sub-step; between the right answer
/// and then the panel is closed, so that no second answer reaches them.
class WalkwayHazardStep : public WalkwayStep {
    SUB_STEPS(Intro, Step, Outro);

public:
    Routine QuestionHandler_OnCorrectAnswered() {
        if (Words().logsAnswers) Log::Info("Correct");
        Resolve();
        PlaySFXAudio(sim->sounds->sfxChime);
        co_await Say(Words().right);
        AfterTheRightAnswer();
        CompleteInternalStep();
    }

    Routine QuestionHandler_OnWrongAnswered() {
        if (Words().logsAnswers) Log::Info("Wrong");
        PlaySFXAudio(sim->sounds->sfxBuzzer);
        co_await Say(Words().wrong);
    }

protected:
    struct HazardWords {
        Asset<const AudioClip> task, right, wrong, outro;
        /// "Correct" and "Wrong" in the log.
        bool logsAnswers = true;
    };
    virtual HazardWords Words() const = 0;

    virtual Routine Intro() = 0;
    /// Shows the hazard as the question comes.
    virtual void Stage() {}
    /// The hazard put right, as the right answer is heard.
    virtual void Resolve() {}
    /// After the right answer's words.
    virtual void AfterTheRightAnswer() {}
    /// What goes away as the step ends.
    virtual void ClearUp() {}

    Routine Step() {
        Stage();
        co_await Say(Words().task);
        Listen(true);
        AskQuestion();
    }

    Routine Outro() {
        ClearUp();
        Listen(false);
        co_await Say(Words().outro);
        co_await Chime();
        CompleteInternalStep();
    }

private:
    void Listen(bool on) {
        SubscriptionToQuestionHandler(this, on, &WalkwayHazardStep::QuestionHandler_OnCorrectAnswered,
                                      &WalkwayHazardStep::QuestionHandler_OnWrongAnswered);
    }
};

namespace m3 {
void RegisterHazardSteps(Registry& registry);
void RegisterOtherSteps(Registry& registry);
}  // namespace m3

}  // namespace tavik
