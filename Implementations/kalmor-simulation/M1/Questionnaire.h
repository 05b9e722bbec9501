#pragma once

#include "Engine/Core/Routine.h"
#include "Engine/UI/Graphic.h"

/// The packing plant's graded questionnaire: a practice board until the work-ethics pages end, then a run
/// of graded questions with a pass or a fail screen, and a retry after a fail.
namespace tavik::Questionnaire {

/// One question, with its picture and its options; `correctAnswer` is the number of the right option.
class Questions : public Record {
public:
    OPTIONAL_FIELD(Asset<Texture>, _image);
    FIELD(std::string, _question);
    OPTIONAL_FIELD(std::vector<std::string>, _option);
    FIELD(int, _grade, 0);
    FIELD(int, correctAnswer, 4);

    const std::string& GetQuestion() const { return _question; }
    const Asset<Texture>& GetImage() const { return _image; }
    const std::vector<std::string>& GetOptions() const { return _option; }
    int GetGrade() const { return _grade; }
    int GetCorrectAnswer() const { return correctAnswer; }
    /// Nothing past the last option.
    std::optional<std::string> GetOption(int index) const;
};

enum class StepNumber {
    PackerJunctionBox,
    ConveyorBeltSuctionFan,
    NozzleDustCleaningSystem,
    ConveyorPullCord,
    CementLoadingOperationVCS,
};

class QuestionAssigner;

class QuestionnaireManager : public Component {
public:
    FIELD(std::vector<Questions>, QuestionArray);
    FIELD(Ref<QuestionAssigner>, assigner);
    int QuestionNumber = 0;
    CLASS_WIDE(int, _numberOfQuestions, 0);

    void SetQuestionNumber(int number);
    void IncrementQuestionNumber() { ++QuestionNumber; }
    const Questions* GetQuestion(int index) const;
    const std::vector<Questions>& GetAllQuestions() const { return QuestionArray; }
    static int GetNumberOfQuestions() { return _numberOfQuestions(); }

    void OnEnable() override;
};

/// The texts and the picture that a question is shown on.
class QuestionText {
public:
    QuestionText() = default;
    QuestionText(const Ref<Object>& questionObj, const Ref<Object>& optionObj, const Ref<Object>& imageObj);

    void SetQuestion(const std::string& question) const;
    void SetImage(const Asset<Texture>& image) const;
    void SetOptions(const std::vector<std::string>& options) const;
    Ref<Text> GetQuestion() const { return _question; }

private:
    Ref<Text> _question;
    std::vector<Ref<Text>> _options;
    Ref<Image> _image;
};

class QuestionAssigner : public Component {
public:
    OPTIONAL_FIELD(Ref<QuestionnaireManager>, _questionnaire);
    FIELD(Ref<Object>, _questionObj);
    FIELD(Ref<Object>, _optionsObj);
    FIELD(Ref<Object>, _imageObj);

    void SetQuestionAndOptionsText(int index);
    void NextQuestion();
    void Restart();
    const QuestionText& GetQuestionText() const { return _questionText; }
    OPERATION(NextQuestion);
    OPERATION(Restart);

    /// Finds what it shows on; also for a run that starts before the board was ever shown.
    void SetUp();
    void OnStart() override;

private:
    QuestionText _questionText;
    bool setUp_ = false;
};

/// Developer keys 1, 2 and 3 show the first three questions.
class RandomQuestionAssigner : public Component {
public:
    FIELD(Ref<QuestionAssigner>, _questionAssigner);
    void OnFrame() override;
};

/// What the option buttons call with their option's number.
class OptionHandler : public Component {
public:
    CLASS_EVENT(OnEvaluationEnd);
    CLASS_EVENT(OnCorrectOptionSelected);
    CLASS_EVENT(OnWrongOptionSelected);
    FIELD(Ref<QuestionnaireManager>, _questionnaireManager);
    FIELD(Ref<QuestionAssigner>, _questionAssigner);
    int _optionNumber = 0;
    CLASS_WIDE(bool, _isGraded, false);

    static void TurnOnGrading() { _isGraded() = true; }
    void OnOptionSelected(int optionNumber);
    OPERATION(OnOptionSelected);
};

class GradeCalculator : public Component {
public:
    CLASS_WIDE(int, grade, 0);

    static void CalculateGrade() { ++grade(); }
    static void ResetGrade() { grade() = 0; }
    static int GetGrade() { return grade(); }
};

class EvaluationScreenManager : public Component {
public:
    FIELD(Ref<Object>, _evaluationObj);
    FIELD(Ref<Object>, _questionnaireObj);
    FIELD(Ref<Object>, _passScreenObj);
    FIELD(Ref<Object>, _failScreenObj);
    FIELD(Ref<QuestionAssigner>, _questionAssigner);

    void EvaluateGrade();
    void OnDoneButtonClicked() { _questionnaireObj->Hide(); }
    void OnRetryButtonClicked();
    OPERATION(OnDoneButtonClicked);
    OPERATION(OnRetryButtonClicked);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEvaluationEnd();
};

class EvaluationPassHandler : public Component {
public:
    FIELD(Ref<Object>, _questionnairePanel);
    FIELD(Ref<Text>, _gradeText);
    FIELD(int, secondsBeforeClosingScreen, 5);

    void OnEnable() override;

private:
    TimedRoutine ScreenCloser();
};

/// Puts the questionnaire at its place and shows it.
class QuestionnairePositioner : public Component {
public:
    void SpawnQuestionnaire(Ref<Object> questionnaireWarpPoint);
    void DespawnQuestionnaire() { Hide(); }
    OPERATION(SpawnQuestionnaire);
    OPERATION(DespawnQuestionnaire);
};

/// Starts the graded run when the work-ethics pages end. It is there from the scene's start, and so begins
/// each run of the module ungraded, with no grade from a run before.
class FinalEvaluationStarter : public Component {
public:
    OPTIONAL_FIELD(Ref<QuestionAssigner>, questionAssigner);
    FIELD(Ref<QuestionnairePositioner>, positioner);
    FIELD(Ref<QuestionnaireManager>, questionnaireManager);
    FIELD(Ref<Object>, _position);
    OPTIONAL_FIELD(Ref<Object>, _imageObj);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartGradedRun();
};

}  // namespace tavik::Questionnaire
