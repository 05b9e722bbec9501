/*
 * Adds the question components and their data assets to the registry in one call. OptionPanel is
 * not in the list because it is abstract: only the two panels derived from it can be created.
 */
#include "Framework/Platform/Questions/Classes.h"

#include "Engine/Core/Registry.h"
#include "Framework/Platform/Questions/AnswerFeedback.h"
#include "Framework/Platform/Questions/EvaluationHandler.h"
#include "Framework/Platform/Questions/OptionAccidentalTouchFix.h"
#include "Framework/Platform/Questions/QuestionHandler.h"

namespace tavik {

void RegisterPlatformQuestions(Registry& registry) {
    registry.Add<OptionAccidentalTouchFix, Questions::QuestionHandler, Questions::QuestionsObject,
                 Questions::AnswerFeedback, Questions::EvaluationHandler, Questions::EvaluationData>();
}

}  // namespace tavik
