#include "Framework/Platform/Questions/EvaluationHandler.h"

#include "Framework/Platform/Panels/InFrontOfViewer.h"
#include "Framework/Platform/SignIn/Platform.h"

namespace tavik::Questions {
namespace {

/// Who posts the answers: none when the module was opened without the menu.
Ref<EvaluationWorkflow> Poster() {
    const Ref<Platform> platform = Platform::Instance();
    return platform ? platform->evaluation : Ref<EvaluationWorkflow>{};
}

}  // namespace

void EvaluationHandler::OnStart() {
    FindOptions();
    if (const Ref<EvaluationWorkflow> poster = Poster()) poster->Initialize(GetWorld().SceneBuildIndex());
    if (Count() > 0) SetQuestion(0);
    if (hiddenUntilStarted) GetObject().Hide();
}

void EvaluationHandler::StartEvaluation() {
    if (_scoreBoard) _scoreBoard->Hide();
    if (_questionScreen) _questionScreen->Show();
    ShowQuestion();
    if (Count() > 0) SetQuestion(0);
    _questionNumber = 0;
    JudgeWhatWasHeard();
}

void EvaluationHandler::ShowQuestion() {
    PlaceInFrontOfViewer(GetObject(), _questionOffset);
    GetObject().Show();
}

void EvaluationHandler::SetQuestion(int index) {
    const EvaluationQuestion& question = _questionsObject->questions.at(index);
    _questionText->text = question.GetQuestion();
    if (_image) _image->sprite = question.GetSprite();
    ShowOptionsOf(question);
    OnQuestionSet()(question.GetVoiceOver());
}

bool EvaluationHandler::QuestionShown() const {
    return GetObject().IsActive() && (!_questionScreen || _questionScreen->IsActive());
}

void EvaluationHandler::Judge(bool answer) {
    if (_questionNumber >= Count()) return;
    const bool right = answer == Current().GetAnswer();
    Post(answer, right);
    if (right) {
        OnCorrectAnswered()();
        ++score;
    } else {
        OnWrongAnswered()();
    }
    ++_questionNumber;
    if (_questionNumber < Count()) {
        SetQuestion(_questionNumber);
        GetObject().Show();
        return;
    }
    Log::Info("finished all questions");
    _questionNumber = 0;
    ForgetWhatWasHeard();
    // Hidden before the end is told, whichever the last answer was: the step that hears of it shows the
    // score board on this object, which must not then be taken away.
    GetObject().Hide();
    OnEvaluationEnd()();
}

void EvaluationHandler::Post(bool answer, bool right) const {
    const Ref<EvaluationWorkflow> poster = Poster();
    if (!poster) {
        return Log::Warning("The answer to question {} was not posted: there is no platform to post it to",
                            _questionNumber);
    }
    const EvaluationQuestion& question = Current();
    const auto [correct, wrong] = question.GetTextOptions();
    // The response is the flag of the button that was pressed; the score says whether that was right, which
    // for a question whose right answer is false is the other way round.
    poster->SubmitResponse(_questionNumber, question.GetQuestion(), {correct, wrong}, answer ? 1 : 0,
                           right ? 1 : 0);
}

std::string EvaluationHandler::ScoreSentence(int score, int count) {
    // "You answered SCORE/COUNT questions correctly".
    return Format("आपने {}/{} प्रश्नों का सही उत्तर दिया", score, count);
}

void EvaluationHandler::ShowScore() {
    if (_questionScreen) _questionScreen->Hide();
    scoreNumberText->text = std::to_string(score);
    scoreText->text = ScoreSentence(score, Count());
    if (_scoreBoard) _scoreBoard->Show();
}

}  // namespace tavik::Questions
