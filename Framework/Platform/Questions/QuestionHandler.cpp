#include "Framework/Platform/Questions/QuestionHandler.h"

#include "Framework/Platform/Panels/InFrontOfViewer.h"
#include "Framework/Platform/Panels/OptionButton.h"

namespace tavik::Questions {
namespace {

void EnableAll(const std::vector<Ref<BoxCollider>>& colliders, bool on) {
    for (const Ref<BoxCollider>& collider : colliders) {
        if (collider) collider->SetEnabled(on);
    }
}

}  // namespace

void QuestionHandler::OnStart() {
    yesNoOptionColliders = yesNo->GetAllInChildren<BoxCollider>();
    textOptionColliders = textOptions->GetAllInChildren<BoxCollider>();
    for (const Ref<Object>& group : {yesNo, textOptions}) {
        for (const Ref<OptionButton>& button : group->GetAllInChildren<OptionButton>())
            button->ButtonReleased.Add(this, &QuestionHandler::GetAnswer);
    }
    if (!_questionsObject->questions.empty()) SetQuestionText(0);
    if (hiddenUntilAsked) GetObject().Hide();
}

void QuestionHandler::SetQuestionText(int index) {
    const Questions& question = _questionsObject->questions.at(index);
    _questionText->text = question.GetQuestion();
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

void QuestionHandler::ShowQuestion(Ref<Object> location, int index) {
    if (location) GetObject().SetPose(location->GetPose());
    GetObject().Show();
    if (index != -1) SetQuestionText(index);
}

void QuestionHandler::ShowQuestion(int dir, float angle, int index) {
    PlaceInFrontOfViewer(GetObject(), _questionOffset, static_cast<float>(dir) * angle);
    GetObject().Show();
    if (index != -1) SetQuestionText(index);
}

void QuestionHandler::GetAnswer(bool answer) {
    // A member who is not being shown a question cannot be answering one: the release came from another
    // member's panel, and judging it here would shift this member's questions.
    if (!GetObject().IsActive()) return Log::Info("An answer came while the question panel was hidden");
    if (_questionsObject->questions.empty()) return;
    if (answer != Current().GetAnswer()) {
        SetQuestionText(_questionNumber);
        GetObject().Show();
        OnWrongAnswered()();
        return;
    }
    ++_questionNumber;
    if (_questionNumber >= static_cast<int>(_questionsObject->questions.size())) {
        Log::Info("finished all questions");
        _questionNumber = 0;
        GetObject().Hide();
        OnCorrectAnswered()();
        OnEvaluationEnd()();
        return;
    }
    GetObject().Hide();
    SetQuestionText(_questionNumber);
    OnCorrectAnswered()();
}

}  // namespace tavik::Questions
