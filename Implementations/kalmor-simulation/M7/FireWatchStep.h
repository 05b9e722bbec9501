#pragma once

#include "Implementations/kalmor-simulation/Common/InStepQuestion.h"
#include "Implementations/kalmor-simulation/Common/PlantStep.h"
#include "Implementations/kalmor-simulation/M7/Sim_FireWatcher.h"

namespace tavik {

class Registry;

/// A step of the fire watch. Its words go through the module's helpers, which a trainer preparing the
/// module can silence; the step waits each clip's whole seconds and the extra ones.
class FireWatchStep : public PlantStep<Sim_FireWatcher> {
protected:
    tavik::Wait Say(Asset<const AudioClip> clip, int extraSeconds = 0) const {
        return sim->PlayAudioAndWait(clip, extraSeconds);
    }
    tavik::Wait Effect(Asset<const AudioClip> clip) const { return sim->PlayAudioAndWait(clip, 0, true); }

    /// The view goes black for 2 s and the trainee is put at `point` before it clears again.
    Routine MoveUnseen(Ref<Object> point) {
        co_await UnderFade(
            2000, [this, point] { TeleportPlayer(point); }, 0);
    }
};

/// A fire-watch step that asks the question panel's next question in one of its sub-steps. Its answer
/// handlers, `Self`'s, listen from the step's entry, or from where `ListensFromEntry` says the step starts
/// them, until its exit; they act only while the step's own question is open.
template <class Self>
class AskingStep : public FireWatchStep {
public:
    void OnEnter() override {
        if (ListensFromEntry()) Listen(true);
        StartSubSteps();
    }
    void OnExit() override {
        Listen(false);
        FireWatchStep::OnExit();
    }

protected:
    virtual bool ListensFromEntry() const { return true; }
    void Listen(bool on) {
        SubscriptionToQuestionHandler(static_cast<Self*>(this), on, &Self::QuestionHandler_OnCorrectAnswered,
                                      &Self::QuestionHandler_OnWrongAnswered);
    }

    Ref<Questions::QuestionHandler> Panel() const { return sim->questionHandler; }
    /// The panel 40 degrees to the trainee's right, or straight ahead, with the question that comes next.
    void Ask(int dir) const { Panel()->ShowQuestion(dir, 40, Panel()->_questionNumber); }
};

namespace m7 {
void RegisterWatchSteps(Registry& registry);
void RegisterFireSteps(Registry& registry);
}  // namespace m7

}  // namespace tavik
