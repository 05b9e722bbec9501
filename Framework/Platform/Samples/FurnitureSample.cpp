// The furniture sample: the notice before the kit, the kit itself, two questions, a batch of pages and the
// evaluation, in the order a plant module puts them before the trainee.

#include "Engine/Core/Registry.h"
#include "Framework/Platform/Panels/PanelScript.h"
#include "Framework/Platform/Ppe/PPEKitManager.h"
#include "Framework/Platform/Questions/EvaluationHandler.h"
#include "Framework/Platform/Questions/QuestionHandler.h"
#include "Framework/Platform/Samples/Classes.h"
#include "Framework/Runtime/Feedback/AudioManager.h"
#include "Framework/Runtime/Steps/StepScript.h"

namespace tavik {
namespace {

using Questions::EvaluationHandler;
using Questions::QuestionHandler;

class FurnitureSim : public SimScript {
public:
    FIELD(Ref<Object>, Disclaimer);
    FIELD(Ref<OptionButton>, Agree);
    FIELD(Ref<PPEKitManager>, KitManager);
    FIELD(Ref<QuestionHandler>, Questions);
    FIELD(Ref<PanelScript>, Pages);
    FIELD(Ref<EvaluationHandler>, Evaluation);
};

/// The notice is read and agreed to; the kit cannot be taken before.
class ReadTheNotice : public StepScript<FurnitureSim> {
    SUB_STEPS(Agree);

    Routine Agree() {
        sim->KitManager->SetPPEInteractions(false);
        sim->Disclaimer->Show();
        co_await sim->Agree->ButtonReleased;
        sim->Disclaimer->Hide();
        CompleteInternalStep();
    }
};

/// Every item of the kit is taken and put on.
class PutOnTheKit : public StepScript<FurnitureSim> {
    SUB_STEPS(Wear);

    Routine Wear() {
        sim->KitManager->SetPPEInteractions(true);
        for (const Ref<PPEKitWearer>& wearer : sim->KitManager->GetPPEKitWearers()) {
            if (wearer && wearer->Highlighter) wearer->Highlighter->StartPulse(-1, 1, std::nullopt);
        }
        PPEKitManager::OnPPEObjectsRemoved().Once(this, [this] { CompleteInternalStep(); });
        co_return;
    }
};

/// The questions, one after another before the trainee, until the last is answered rightly.
class AnswerTheQuestions : public StepScript<FurnitureSim> {
    SUB_STEPS(Ask);

    Routine Ask() {
        QuestionHandler::OnCorrectAnswered().Add(this, &AnswerTheQuestions::OnRight);
        QuestionHandler::OnEvaluationEnd().Once(this, [this] {
            QuestionHandler::OnCorrectAnswered().Remove(this, &AnswerTheQuestions::OnRight);
            CompleteInternalStep();
        });
        sim->Questions->ShowQuestion(0, 40, 0);
        co_return;
    }

    /// The next question, after a moment for the word on the last answer.
    void OnRight() {
        CallAfter(this, 1.5s, [this] {
            if (sim->Questions->_questionNumber != 0) sim->Questions->ShowQuestion(0, 40, -1);
        });
    }
};

/// Two pages of what comes next, turned with Next.
class ReadThePages : public StepScript<FurnitureSim> {
    SUB_STEPS(TurnThePages);

    Routine TurnThePages() {
        co_await Wait(1s);
        sim->Pages->Init(2, "आगे क्या है");  // "What comes next"
        co_await PanelScript::OnPanelsFinished();
        sim->Pages->panel->Hide();
        CompleteInternalStep();
    }
};

/// The evaluation, each question read out as it comes, and then the score for a while.
class TakeTheEvaluation : public StepScript<FurnitureSim> {
    SUB_STEPS(Evaluate);

    Routine Evaluate() {
        EvaluationHandler::OnQuestionSet().Add(this, &TakeTheEvaluation::ReadOut);
        EvaluationHandler::OnEvaluationEnd().Once(this, [this] {
            EvaluationHandler::OnQuestionSet().Remove(this, &TakeTheEvaluation::ReadOut);
            ShowTheScore();
        });
        co_await Wait(1s);
        sim->Evaluation->StartEvaluation();
    }

    void ReadOut(Asset<const AudioClip> clip) {
        if (clip) sim->audioManager->PlayAudio(clip);
    }

    /// The quiz has hidden itself; the board takes the questions' place on it.
    Routine ShowTheScore() {
        sim->Evaluation->GetObject().Show();
        sim->Evaluation->ShowScore();
        co_await Wait(4s);
        CompleteInternalStep();
    }
};

}  // namespace

void RegisterFurnitureSample(Registry& registry) {
    registry
        .Add<FurnitureSim, ReadTheNotice, PutOnTheKit, AnswerTheQuestions, ReadThePages, TakeTheEvaluation>();
}

}  // namespace tavik
