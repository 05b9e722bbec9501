/*
 * Adds the component that posts evaluation answers to the given registry.
 */
#include "Framework/Platform/Evaluation/Classes.h"

#include "Engine/Core/Registry.h"
#include "Framework/Platform/Evaluation/EvaluationWorkflow.h"

namespace tavik {

void RegisterPlatformEvaluation(Registry& registry) {
    registry.Add<EvaluationWorkflow>();
}

}  // namespace tavik
