/*
 * Runs the questionnaire board, first as practice and then as a graded run. The manager holds the
 * questions and the current number, the assigner puts that question on the board, and
 * OptionHandler judges each answer and asks for the next. Grading, the grade and the question
 * count are class-wide, so the screens read them without a reference to the board. When the last
 * graded answer is in, an event brings up the pass or the fail screen, and a retry starts again
 * from the first question.
 */
#include "Implementations/kalmor-simulation/M1/Questionnaire.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Interaction/DeveloperKeys.h"
#include "Engine/Physics/Collider.h"
#include "Implementations/kalmor-simulation/M1/WrongWorkEthics.h"

namespace tavik::Questionnaire {

std::optional<std::string> Questions::GetOption(int index) const {
    if (index < 0 || index >= static_cast<int>(_option.size())) return std::nullopt;
    return _option[index];
}

void QuestionnaireManager::OnEnable() {
    _numberOfQuestions() = static_cast<int>(QuestionArray.size());
    QuestionNumber = 0;
}

void QuestionnaireManager::SetQuestionNumber(int number) {
    QuestionNumber = number;
    // The assigner may not have started yet, so its references are found before it is asked to
    // show anything.
    assigner->SetUp();
    assigner->SetQuestionAndOptionsText(number);
}

const Questions* QuestionnaireManager::GetQuestion(int index) const {
    // A null result is how callers learn that the questions have run out, so they must check for
    // it.
    if (index < 0 || index >= static_cast<int>(QuestionArray.size())) return nullptr;
    return &QuestionArray[index];
}

QuestionText::QuestionText(const Ref<Object>& questionObj, const Ref<Object>& optionObj,
                           const Ref<Object>& imageObj)
    : _question{questionObj->Get<Text>()}, _image{imageObj->Get<Image>()} {
    for (Object* child : optionObj->Children()) {
        const Ref<Object> label = child->Child(0);
        _options.push_back(label ? label->Get<Text>() : Ref<Text>{});
    }
}

void QuestionText::SetQuestion(const std::string& question) const {
    if (_question) _question->text = question;
}

void QuestionText::SetImage(const Asset<Texture>& image) const {
    if (_image) _image->sprite = image;
}

void QuestionText::SetOptions(const std::vector<std::string>& options) const {
    for (size_t i = 0; i < _options.size(); ++i) {
        if (!_options[i]) continue;
        if (const Ref<BoxCollider> box = _options[i]->GetObject().Parent()->Get<BoxCollider>()) {
            box->SetEnabled(i < options.size());
        }
        _options[i]->text = i < options.size() ? options[i] : std::string{};
    }
}

void QuestionAssigner::SetUp() {
    // Every method that shows a question calls this first, so it may come before or after OnStart;
    // the search is done once.
    if (setUp_) return;
    setUp_ = true;
    _questionnaire = Get<QuestionnaireManager>();
    _questionText = QuestionText{_questionObj, _optionsObj, _imageObj};
}

void QuestionAssigner::OnStart() {
    SetUp();
    SetQuestionAndOptionsText(_questionnaire->QuestionNumber);
}

void QuestionAssigner::SetQuestionAndOptionsText(int index) {
    SetUp();
    const Questions* question = _questionnaire->GetQuestion(index);
    // The board keeps showing the previous question when the index is out of range.
    if (!question) return Log::Info("out of bounds");
    _questionText.SetQuestion(question->GetQuestion());
    _questionText.SetImage(question->GetImage());
}

void QuestionAssigner::NextQuestion() {
    SetUp();
    // May go one past the end: after the last of five questions the number is 5, GetQuestion
    // returns null and further answers are ignored until a restart.
    ++_questionnaire->QuestionNumber;
    SetQuestionAndOptionsText(_questionnaire->QuestionNumber);
}

void QuestionAssigner::Restart() {
    SetUp();
    _questionnaire->QuestionNumber = 0;
    SetQuestionAndOptionsText(0);
}

void RandomQuestionAssigner::OnFrame() {
    const DeveloperKeys& keys = DeveloperKeys::Get();
    for (int key = 0; key < 3; ++key) {
        // Changes only what is shown. QuestionNumber stays as it was, and answers are still judged
        // against it.
        if (keys.WasPressed(std::to_string(key + 1))) _questionAssigner->SetQuestionAndOptionsText(key);
    }
}

void OptionHandler::OnOptionSelected(int optionNumber) {
    _optionNumber = optionNumber;
    const Questions* question = _questionnaireManager->GetQuestion(_questionnaireManager->QuestionNumber);
    // Past the last question there is nothing to answer.
    if (!question) return;
    const bool correct = optionNumber == question->GetCorrectAnswer();
    if (_isGraded()) {
        // Has to come before OnEvaluationEnd, whose listener compares the grade with the pass
        // mark; otherwise a right last answer would be missing from it.
        if (correct) GradeCalculator::CalculateGrade();
        const int last = static_cast<int>(_questionnaireManager->QuestionArray.size()) - 1;
        // With five questions the last index is 4, so the answer to question 4 ends the run.
        if (_questionnaireManager->QuestionNumber >= last) OnEvaluationEnd()();
        _questionAssigner->NextQuestion();
        return;
    }
    // In practice a wrong answer leaves the same question up for another try; a graded run moves
    // on either way.
    if (!correct) return OnWrongOptionSelected()();
    OnCorrectOptionSelected()();
    Log::Info("Correct");
    _questionAssigner->NextQuestion();
}

void EvaluationScreenManager::OnEnable() {
    OptionHandler::OnEvaluationEnd().Add(this, &EvaluationScreenManager::OnEvaluationEnd);
}

void EvaluationScreenManager::OnDisable() {
    OptionHandler::OnEvaluationEnd().Remove(this, &EvaluationScreenManager::OnEvaluationEnd);
}

void EvaluationScreenManager::OnEvaluationEnd() {
    // Picks the pass or the fail screen before the board is hidden.
    EvaluateGrade();
    _evaluationObj->Hide();
}

void EvaluationScreenManager::EvaluateGrade() {
    // Half the questions, rounded down: of five, 2.5 becomes 2, so two right answers pass. With a
    // single question the mark is 0 and any answer passes.
    const int passMark = static_cast<int>(std::floor(QuestionnaireManager::GetNumberOfQuestions() * 0.5));
    if (GradeCalculator::GetGrade() < passMark) {
        _failScreenObj->Show();
    } else {
        _passScreenObj->Show();
    }
}

void EvaluationScreenManager::OnRetryButtonClicked() {
    _evaluationObj->Show();
    _failScreenObj->Hide();
    // The run ended with the number past the last question, so it goes back to 0. Grading stays
    // on, and only the grade is cleared.
    _questionAssigner->Restart();
    GradeCalculator::ResetGrade();
}

void EvaluationPassHandler::OnEnable() {
    // Not awaited: the grade is written at once, and the panel closes after
    // secondsBeforeClosingScreen.
    ScreenCloser();
    _gradeText->text =
        Format("Grade: {} / {}", GradeCalculator::GetGrade(), QuestionnaireManager::GetNumberOfQuestions());
}

TimedRoutine EvaluationPassHandler::ScreenCloser() {
    co_await Wait(Seconds{secondsBeforeClosingScreen});
    _questionnairePanel->Hide();
}

void QuestionnairePositioner::SpawnQuestionnaire(Ref<Object> questionnaireWarpPoint) {
    Show();
    GetObject().SetPosition(questionnaireWarpPoint->Position());
    GetObject().SetRotation(questionnaireWarpPoint->LocalRotation());
}

void FinalEvaluationStarter::OnCreate() {
    // Class-wide values are not tied to one component, so a new one does not reset them by being
    // created.
    OptionHandler::_isGraded() = false;
    GradeCalculator::ResetGrade();
}

void FinalEvaluationStarter::OnEnable() {
    WrongWorkEthics::OnWorkEthicsEnd().Add(this, &FinalEvaluationStarter::StartGradedRun);
}

void FinalEvaluationStarter::OnDisable() {
    WrongWorkEthics::OnWorkEthicsEnd().Remove(this, &FinalEvaluationStarter::StartGradedRun);
}

void FinalEvaluationStarter::StartGradedRun() {
    OptionHandler::TurnOnGrading();
    positioner->SpawnQuestionnaire(_position);
    // Comes after the board is shown, because the manager's OnEnable sets the number back to 0.
    // The enum value serves as a question index, here 1.
    questionnaireManager->SetQuestionNumber(static_cast<int>(StepNumber::ConveyorBeltSuctionFan));
}

}  // namespace tavik::Questionnaire
