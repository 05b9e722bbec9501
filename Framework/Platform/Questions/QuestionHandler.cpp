/*
 * Asks a list of questions that starts over after the last one. ShowQuestion places and shows the
 * panel and then replays early answers; Judge compares each answer with the question at
 * _questionNumber and reports the outcome through the class-wide events.
 */
#include "Framework/Platform/Questions/QuestionHandler.h"

#include "Framework/Platform/Panels/InFrontOfViewer.h"

namespace tavik::Questions {

void QuestionHandler::OnStart() {
    FindOptions();
    if (!_questionsObject->questions.empty()) SetQuestionText(0);
    if (hiddenUntilAsked) GetObject().Hide();
}

void QuestionHandler::SetQuestionText(int index) {
    const Questions& question = _questionsObject->questions.at(index);
    _questionText->text = question.GetQuestion();
    ShowOptionsOf(question);
}

void QuestionHandler::ShowQuestion(Ref<Object> location, int index) {
    if (location) GetObject().SetPose(location->GetPose());
    GetObject().Show();
    if (index != -1) SetQuestionText(index);
    JudgeWhatWasHeard();
}

void QuestionHandler::ShowQuestion(int dir, float angle, int index) {
    PlaceInFrontOfViewer(GetObject(), _questionOffset, static_cast<float>(dir) * angle);
    GetObject().Show();
    if (index != -1) SetQuestionText(index);
    JudgeWhatWasHeard();
}

void QuestionHandler::Judge(bool answer) {
    // Current() reads with at(), which would throw on an empty list.
    if (_questionsObject->questions.empty()) return;
    if (answer != Current().GetAnswer()) {
        SetQuestionText(_questionNumber);
        GetObject().Show();
        OnWrongAnswered()();
        return;
    }
    // With three questions, the right answer to number 2 makes this 3, which ends the round and
    // sets it back to 0. Both events then fire, OnCorrectAnswered first.
    ++_questionNumber;
    if (_questionNumber >= static_cast<int>(_questionsObject->questions.size())) {
        Log::Info("finished all questions");
        _questionNumber = 0;
        GetObject().Hide();
        OnCorrectAnswered()();
        OnEvaluationEnd()();
        return;
    }
    // Hidden and loaded before the event, so that a handler may show the panel again at once with
    // index -1 and find the next question on it.
    GetObject().Hide();
    SetQuestionText(_questionNumber);
    OnCorrectAnswered()();
}

}  // namespace tavik::Questions
