/*
 * Registers the M1 module's classes: its module class, data and components, then the quiz's, then
 * the steps. The step files add their own classes through the `m1` functions, as a step such as
 * ConveyorPullCord sits in an unnamed namespace and cannot be named here.
 */
#include "Implementations/kalmor-simulation/M1/Classes.h"

#include "Engine/Core/Registry.h"
#include "Implementations/kalmor-simulation/M1/M1Step.h"
#include "Implementations/kalmor-simulation/M1/Questionnaire.h"

namespace tavik {

void RegisterKalmorM1(Registry& registry) {
    using namespace Questionnaire;
    registry.Add<Kalmor_Sim, SoundData, IntroPanelData, IntroCanvasManager, HazardListHandler,
                 SafetyBarrierHandler, PPECheckHandler, CleaningDoorHandler, FanHighlighter, PullCordReplacer,
                 LoaderMachine, LoaderSolo, AttachedWithRod, ObjectHighlightHelperPackerModule>();
    // `Questions` is qualified because Kalmor_Sim also takes its QuestionHandler from a scope of
    // that name.
    registry.Add<Questionnaire::Questions, QuestionnaireManager, QuestionAssigner, RandomQuestionAssigner,
                 OptionHandler, GradeCalculator, EvaluationScreenManager, EvaluationPassHandler,
                 QuestionnairePositioner, FinalEvaluationStarter>();
    m1::RegisterFirstSteps(registry);
    m1::RegisterConveyorSteps(registry);
    m1::RegisterLoaderSteps(registry);
    m1::RegisterLastSteps(registry);
    m1::RegisterEvaluation(registry);
}

}  // namespace tavik
