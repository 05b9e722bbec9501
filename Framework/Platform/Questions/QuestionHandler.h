#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/UI/Graphic.h"
#include "Framework/Platform/Questions/Questions.h"

namespace tavik::Questions {

/// The question panel that a step puts before the trainee in the middle of its work: one question at a time,
/// with a yes/no pair or two text options, judged on the release of an option button. A right answer hides
/// the panel and loads the next question; a wrong one leaves the same question on show. The step hears of
/// both through the class-wide events, which outlive the scene, so it removes its handlers when done.
///
/// In a room every member's buttons mirror their releases, so every member judges the same answer; a
/// release that arrives while this member's panel is hidden answers nothing they can see, and is ignored.
class QuestionHandler : public Component {
public:
    FIELD(Asset<QuestionsObject>, _questionsObject);
    FIELD(Ref<Text>, _questionText);
    FIELD(Ref<Text>, _correctOptionText);
    FIELD(Ref<Text>, _wrongOptionText);
    /// The two groups of option buttons.
    FIELD(Ref<Object>, yesNo);
    FIELD(Ref<Object>, textOptions);
    /// Metres in front of the eye.
    FIELD(float, _questionOffset, 0.1f);
    /// Hides the panel once it has found its buttons, until a step asks a question.
    FIELD(bool, hiddenUntilAsked, false);

    CLASS_EVENT(OnCorrectAnswered);
    CLASS_EVENT(OnWrongAnswered);
    CLASS_EVENT(OnEvaluationEnd);

    std::vector<Ref<BoxCollider>> yesNoOptionColliders;
    std::vector<Ref<BoxCollider>> textOptionColliders;
    int _questionNumber = 0;

    /// Puts the panel at `location` and shows it; loads question `index` unless it is -1.
    void ShowQuestion(Ref<Object> location, int index);
    /// Puts the panel before the eye, turned `dir` times `angle` degrees from the heading (-1 left, 1 right),
    /// and shows it; loads question `index` unless it is -1.
    void ShowQuestion(int dir, float angle, int index);
    /// What every option button's release reports.
    void GetAnswer(bool answer);

    void OnStart() override;

private:
    void SetQuestionText(int index);
    const Questions& Current() const { return _questionsObject->questions.at(_questionNumber); }
};

}  // namespace tavik::Questions
