#pragma once

#include "Framework/Platform/Questions/EvaluationData.h"
#include "Framework/Platform/Questions/OptionPanel.h"

namespace tavik::Questions {

/// The scored quiz at the end of a module: its questions one after another before the trainee, each with a
/// picture and a voice-over that the step plays. Every answer, right or wrong, is posted to the training
/// service under the module's number and moves the quiz on; the right ones count. The step then shows the
/// score board.
///
/// The quiz goes on whether or not a post arrives: the poster reports and logs each one that fails.
class EvaluationHandler : public OptionPanel {
public:
    FIELD(Asset<EvaluationData>, _questionsObject);
    FIELD(Ref<Image>, _image);
    FIELD(Ref<Text>, scoreText);
    FIELD(Ref<Text>, scoreNumberText);
    FIELD(Ref<Text>, scoreHeader);
    /// The question part and the score part of the quiz.
    FIELD(Ref<Object>, _questionScreen);
    FIELD(Ref<Object>, _scoreBoard);
    /// Metres in front of the eye.
    FIELD(float, _questionOffset, 0.9f);
    /// Hides the quiz once it has found its buttons, until a step starts it.
    FIELD(bool, hiddenUntilStarted, false);

    CLASS_EVENT(OnCorrectAnswered);
    CLASS_EVENT(OnWrongAnswered);
    CLASS_EVENT(OnEvaluationEnd);
    /// With the voice-over of the question that has just been loaded.
    CLASS_EVENT(OnQuestionSet, Asset<const AudioClip>);

    /// Right answers since the quiz was created: a second evaluation in the same scene goes on counting.
    int score = 0;

    /// Puts the quiz before the trainee and asks the first question.
    void StartEvaluation();
    OPERATION(StartEvaluation);
    /// Puts the quiz before the eye, level, and shows it.
    void ShowQuestion();
    /// The score board in place of the questions.
    void ShowScore();
    OPERATION(ShowScore);

    /// The sentence of the score board.
    static std::string ScoreSentence(int score, int count);

    void OnStart() override;

protected:
    void Judge(bool answer) override;
    bool QuestionShown() const override;

private:
    void SetQuestion(int index);
    void Post(bool answer, bool right) const;
    int Count() const { return static_cast<int>(_questionsObject->questions.size()); }
    const EvaluationQuestion& Current() const { return _questionsObject->questions.at(_questionNumber); }
};

}  // namespace tavik::Questions
