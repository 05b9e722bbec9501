/*
 * Walks an index through a step's sub-steps and only raises events, leaving the work to whoever
 * listens.
 */
#include "Framework/Runtime/Steps/InternalStepsHandler.h"

#include "Engine/Core/Log.h"

namespace tavik {

void InternalStepsHandler::Initialize(int subStepCount) {
    subStepCount_ = subStepCount;
    if (subStepCount > 0) StartStepping();
}

void InternalStepsHandler::CompleteInternalStep() {
    CompleteStepEvent(this, {currentStep});
    StartNextStep();
}

void InternalStepsHandler::StartStepping() {
    currentStep = previousStep = -1;
    StartNextStep();
}

void InternalStepsHandler::StartNextStep() {
    // Both indexes move before the event, since a listener may complete the sub-step from inside
    // it. With 2 sub-steps, the third call reaches 2 and ends the walk.
    previousStep = currentStep++;
    if (currentStep < subStepCount_) return EnterStepEvent(this, {currentStep, previousStep});
    Log::Info("AllInternalstepcomplete");
    AllInternalStepsCompleteEvent();
}

}  // namespace tavik
