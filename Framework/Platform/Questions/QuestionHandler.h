#pragma once

#include "Framework/Platform/Questions/OptionPanel.h"

namespace tavik::Questions {

/// The question panel that a step puts before the trainee in the middle of its work: one question at a time,
/// with a yes/no pair or two text options, judged on the release of an option button. A right answer hides
/// the panel and loads the next question; a wrong one leaves the same question on show. The step hears of
/// both through the class-wide events, which outlive the scene, so it removes its handlers when done.
class QuestionHandler : public OptionPanel {
public:
    FIELD(Asset<QuestionsObject>, _questionsObject);
    /// Metres in front of the eye.
    FIELD(float, _questionOffset, 0.1f);
    /// Hides the panel once it has found its buttons, until a step asks a question.
    FIELD(bool, hiddenUntilAsked, false);

    CLASS_EVENT(OnCorrectAnswered);
    CLASS_EVENT(OnWrongAnswered);
    CLASS_EVENT(OnEvaluationEnd);

    /// Puts the panel at `location` and shows it; loads question `index` unless it is -1.
    void ShowQuestion(Ref<Object> location, int index);
    /// Puts the panel before the eye, turned `dir` times `angle` degrees from the heading (-1 left, 1 right),
    /// and shows it; loads question `index` unless it is -1.
    void ShowQuestion(int dir, float angle, int index);

    void OnStart() override;

protected:
    void Judge(bool answer) override;

private:
    void SetQuestionText(int index);
    const Questions& Current() const { return _questionsObject->questions.at(_questionNumber); }
};

}  // namespace tavik::Questions
