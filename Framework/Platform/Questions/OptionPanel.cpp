/*
 * Leads the releases of both button groups into one answer path and holds back answers that arrive
 * before their question is shown. While the panel is shown, GetAnswer passes a release straight to
 * the derived class's Judge; HeardWhileHidden queues the others, and JudgeWhatWasHeard replays
 * them. FindOptions has to run before ShowOptionsOf, which switches the boxes collected there.
 */
#include "Framework/Platform/Questions/OptionPanel.h"

#include "Engine/Core/Routine.h"
#include "Framework/Platform/Widgets/NetworkedVRButton.h"

namespace tavik::Questions {
namespace {

void EnableAll(const std::vector<Ref<BoxCollider>>& colliders, bool on) {
    for (const Ref<BoxCollider>& collider : colliders) {
        if (collider) collider->SetEnabled(on);
    }
}

}  // namespace

void OptionPanel::FindOptions() {
    yesNoOptionColliders = yesNo->GetAllInChildren<BoxCollider>();
    textOptionColliders = textOptions->GetAllInChildren<BoxCollider>();
    for (const Ref<Object>& group : {yesNo, textOptions}) {
        for (const Ref<VRButtonNet>& button : group->GetAllInChildren<VRButtonNet>()) {
            button->ButtonReleased.Add(this, &OptionPanel::GetAnswer);
            button->HeardWhileHidden.Add(this, &OptionPanel::HeardWhileHidden);
            // Read whenever the button asks, so it gives the question number of that moment, not
            // the one at wiring.
            button->asking = [this] { return _questionNumber; };
        }
    }
}

void OptionPanel::ShowOptionsOf(const Questions& question) {
    const bool texts = question.IsTextOptions();
    textOptions->SetActive(texts);
    yesNo->SetActive(!texts);
    EnableAll(textOptionColliders, texts);
    EnableAll(yesNoOptionColliders, !texts);
    if (texts) {
        _correctOptionText->text = question.GetCorrectAnswerText();
        _wrongOptionText->text = question.GetWrongAnswerText();
    }
}

void OptionPanel::GetAnswer(bool answer) {
    if (!QuestionShown()) return Log::Info("An answer came while {} was hidden", GetObject().Path());
    Judge(answer);
}

void OptionPanel::HeardWhileHidden(bool answer, int question) {
    // With _questionNumber at 2, an answer to question 1 is dropped, while one to 2 or 3 is kept
    // as long as fewer than 64 are waiting.
    if (QuestionShown() || question < _questionNumber || heard_.size() >= kMostHeard) {
        return Log::Info("An answer to question {} came while {} was hidden", question, GetObject().Path());
    }
    heard_.push_back({answer, question});
}

void OptionPanel::JudgeWhatWasHeard() {
    if (!QuestionShown()) return;
    CallAfter(this, Seconds{0}, [this] {
        while (!heard_.empty() && heard_.front().question < _questionNumber) heard_.pop_front();
        // Checked again because the panel may have been hidden or moved on during the wait. An
        // answer to a later question stays queued for its turn.
        if (!QuestionShown() || heard_.empty() || heard_.front().question != _questionNumber) return;
        const bool answer = heard_.front().answer;
        heard_.pop_front();
        Judge(answer);
        // Judging may have brought up another question whose answer is waiting too, so look again.
        JudgeWhatWasHeard();
    });
}

}  // namespace tavik::Questions
