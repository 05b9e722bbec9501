/*
 * Shows one of two signs for a moment after each answer that QuestionHandler reports;
 * EvaluationHandler has events of the same names, which are not heard here.
 */
#include "Framework/Platform/Questions/AnswerFeedback.h"

#include "Engine/Core/Routine.h"

namespace tavik::Questions {

void AnswerFeedback::OnCreate() {
    right->Hide();
    wrong->Hide();
    QuestionHandler::OnCorrectAnswered().Add(this, [this] { Show(right, wrong); });
    QuestionHandler::OnWrongAnswered().Add(this, [this] { Show(wrong, right); });
}

void AnswerFeedback::OnDestroy() {
    QuestionHandler::OnCorrectAnswered().RemoveAll(this);
    QuestionHandler::OnWrongAnswered().RemoveAll(this);
}

void AnswerFeedback::Show(const Ref<Object>& shown, const Ref<Object>& hidden) {
    GetObject().SetPose(panel->GetPose());
    hidden->Hide();
    shown->Show();
    // If a second answer comes within showFor, the first timer holds 1 while shown_ is already 2,
    // so it leaves the newer sign alone.
    const int answer = ++shown_;
    CallAfter(this, showFor, [this, shown, answer] {
        if (shown && answer == shown_) shown->Hide();
    });
}

}  // namespace tavik::Questions
