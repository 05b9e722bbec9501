#pragma once

#include "Framework/Platform/Questions/QuestionHandler.h"

namespace tavik {

/// A step that asks a question in the middle of its work listens to the question panel's two class-wide
/// answers while its question is open. The right answer's handler ends the question; the wrong one's only
/// gives its word, and the same question stays. Both are added, and removed, right one first.
template <class Step, class Correct, class Wrong>
void SubscriptionToQuestionHandler(Step* step, bool subscribe, Correct Step::*correct, Wrong Step::*wrong) {
    using Questions::QuestionHandler;
    if (subscribe) {
        QuestionHandler::OnCorrectAnswered().Add(step, correct);
        QuestionHandler::OnWrongAnswered().Add(step, wrong);
    } else {
        QuestionHandler::OnCorrectAnswered().Remove(step, correct);
        QuestionHandler::OnWrongAnswered().Remove(step, wrong);
    }
}

}  // namespace tavik
