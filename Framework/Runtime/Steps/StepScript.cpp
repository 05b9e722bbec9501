/*
 * Connects a step to its sub-step handler: entering an index calls the function listed there, and
 * completing the last one ends the step. `Init` has to come before the start, as it fills the list
 * and subscribes.
 */
#include "Framework/Runtime/Steps/StepScript.h"

namespace tavik {

void StepScriptBase::Init(Ref<SimScript>, int id) {
    stepindex = id;
    subSteps_ = SubSteps();
    _internalStepHandler.EnterStepEvent.Add(this, [this] { ++subStepsEntered_; });
    _internalStepHandler.EnterStepEvent.Add(this, &StepScriptBase::OnInternalStepEnter);
    _internalStepHandler.CompleteStepEvent.Add(this, &StepScriptBase::OnInternalStepComplete);
    _internalStepHandler.AllInternalStepsCompleteEvent.Add(this, &StepScriptBase::EndStep);
}

void StepScriptBase::EndStep() {
    // Unhooks first, as `StepCompleted` may start the next step before it returns, and later
    // completions must not end this one again.
    OnExit();
    Log::Info("StepComplete");
    StepCompleted();
}

void StepScriptBase::OnExit() {
    // Takes off both entries, the counting lambda included.
    _internalStepHandler.EnterStepEvent.RemoveAll(this);
    _internalStepHandler.CompleteStepEvent.Remove(this, &StepScriptBase::OnInternalStepComplete);
    _internalStepHandler.AllInternalStepsCompleteEvent.Remove(this, &StepScriptBase::EndStep);
}

std::vector<std::string_view> StepScriptBase::SubStepNames() const {
    std::vector<std::string_view> names;
    for (const SubStep& subStep : subSteps_) names.push_back(subStep.name);
    return names;
}

void StepScriptBase::OnInternalStepEnter(Ref<InternalStepsHandler>, EnterStepArgs args) {
    subSteps_.at(args.EnteredStepIndex).enter();
}

}  // namespace tavik
