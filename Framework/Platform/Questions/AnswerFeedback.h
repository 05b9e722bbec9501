#pragma once

#include "Framework/Platform/Questions/QuestionHandler.h"

namespace tavik::Questions {

/// Tells the trainee how their answer went: for a moment after each answer it shows `right` or `wrong`
/// where the question panel stood, since a right answer takes the panel away at once.
class AnswerFeedback : public Component {
public:
    FIELD(Ref<Object>, panel);
    FIELD(Ref<Object>, right);
    FIELD(Ref<Object>, wrong);
    FIELD(Seconds, showFor, Seconds{2});

    void OnCreate() override;
    void OnDestroy() override;

private:
    void Show(const Ref<Object>& shown, const Ref<Object>& hidden);

    /// Counts the answers, so that only the timer of the latest one hides what it showed.
    int shown_ = 0;
};

}  // namespace tavik::Questions
