#pragma once

#include "Engine/Core/Log.h"
#include "Implementations/kalmor-simulation/Common/InStepQuestion.h"
#include "Implementations/kalmor-simulation/Common/PlantStep.h"
#include "Implementations/kalmor-simulation/M1/Kalmor_Sim.h"

namespace tavik {

class Registry;

/// What the packing plant's steps share: the intro panel, the pulses and the entry and exit lines.
class M1Step : public PlantStep<Kalmor_Sim> {
public:
    void OnEnter() override {
        Log::Info("Step Enter");
        StartSubSteps();
    }
    void OnExit() override {
        PlantStep::OnExit();
        Log::Info("Step Exit");
    }

protected:
    void ShowIntroPanel(const IntroPanelData& data, Ref<Object> point) const {
        sim->introCanvasManager->ShowIntroPanel(data._stepName, data._headingText, data._introText, point);
    }
    void HideIntroPanel() const { sim->introCanvasManager->Hide(); }
    static void Pulse(const Ref<ObjectHighlighter>& highlighter) {
        highlighter->StartPulse(-1, 1, std::nullopt);
    }
    static void StopPulse(const Ref<ObjectHighlighter>& highlighter) { highlighter->StopPulse(); }
    /// Every teleport of these steps keeps the flag off; the point's facing applies all the same.
    void Teleport(Ref<Object> point) const { sim->TeleportPlayer(point, false); }
    tavik::Wait Say(Asset<const AudioClip> clip, int extraSeconds = 0) const {
        return sim->PlayAudioAndWait(clip, extraSeconds, false);
    }
    /// The in-step questions' board is put 40 degrees to the trainee's right.
    void ShowQuestion() const { sim->QuestionHandler->ShowQuestion(1, 40, -1); }
};

/// A packing plant step with one question, listened to from its entry to its exit.
class M1QuestionStep : public M1Step {
public:
    void OnEnter() override {
        Log::Info("Step Enter");
        SubscriptionToQuestionHandler(this, true, &M1QuestionStep::QuestionHandler_OnCorrectOptionSelected,
                                      &M1QuestionStep::QuestionHandler_OnWrongOptionSelected);
        StartSubSteps();
    }
    void OnExit() override {
        SubscriptionToQuestionHandler(this, false, &M1QuestionStep::QuestionHandler_OnCorrectOptionSelected,
                                      &M1QuestionStep::QuestionHandler_OnWrongOptionSelected);
        M1Step::OnExit();
    }

    Routine QuestionHandler_OnCorrectOptionSelected() {
        BeforeTheRightAnswer();
        co_await Say(sim->sounds->CorrectOptionSound);
        CompleteInternalStep();
        AfterTheRightAnswer();
    }
    void QuestionHandler_OnWrongOptionSelected() { PlayAudio(sim->sounds->WrongOptionSound); }

protected:
    virtual void BeforeTheRightAnswer() {}
    virtual void AfterTheRightAnswer() {}
};

namespace m1 {
void RegisterFirstSteps(Registry& registry);
void RegisterConveyorSteps(Registry& registry);
void RegisterLoaderSteps(Registry& registry);
void RegisterLastSteps(Registry& registry);
void RegisterEvaluation(Registry& registry);
}  // namespace m1

}  // namespace tavik
