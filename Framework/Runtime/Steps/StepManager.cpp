/*
 * Runs a module's steps one after another. Reading checks the list, creation makes and initialises
 * the steps, and the start enters the first one, at once or on the module's signal. From then on
 * each step's `StepCompleted` starts the next, until the last one completes the module.
 */
#include "Framework/Runtime/Steps/StepManager.h"

namespace tavik {

void StepManager::OnRead(const Value& source) {
    if (!_sim) source.Fail("a step manager needs its module");
    if (_steps.empty()) source.Fail("the step list names no step");
    if (initialStepindex < 0 || initialStepindex >= std::ssize(_steps)) {
        source.Fail("initialStepindex {} is out of range", initialStepindex);
    }
    // `Suits` needs an object, so a temporary one is made for the check; the steps that run are
    // made in `OnCreate`.
    for (const ClassOf<StepScriptBase>& kind : _steps) {
        if (!kind.Make()->Suits(*_sim)) source.Fail("'{}' is a step of another module", kind.name);
    }
}

void StepManager::OnCreate() {
    for (const ClassOf<StepScriptBase>& kind : _steps) AddStep(kind.Make(), ToText(Unqualified(kind.name)));
    // By index: an `Init` may add steps.
    for (int id = 0; id < GetStepCount(); ++id) steps[id].step->Init(_sim, id);
}

void StepManager::OnStart() {
    if (StartAutomatically) return StartStep(initialStepindex);
    _sim->SimStarted.Once(this, &StepManager::OnSimStart);
}

void StepManager::OnFrame() {
    if (currentStep) currentStep->Update();
}

void StepManager::AddStep(std::shared_ptr<StepScriptBase> step, std::string name) {
    // Compares pointers, not classes, so two objects of one class both get in.
    if (std::ranges::count(steps, step, &Entry::step)) return;
    step->stepindex = GetStepCount();
    steps.push_back({std::move(name), std::move(step)});
}

void StepManager::StartStep(int stepIndex) {
    const Entry& entry = steps.at(stepIndex);
    currentStep = *entry.step;
    visits_.push_back({entry.name, currentStep});
    // Subscribed before the start, because a step may complete inside `StartStep`.
    currentStep->StepCompleted.Once(this, &StepManager::OnStepComplete);
    currentStep->StartStep();
}

void StepManager::OnStepComplete() {
    const int finished = currentStep->stepindex;
    if (finished < GetStepCount() - 1) {
        _sim->OnSimStepComplete(finished);
        return StartStep(finished + 1);
    }
    // Listeners still find the last step current here; `IsFinished` turns true only after they
    // return.
    _sim->SimCompleted();
    currentStep = {};
    Log::Info("All Steps Completed");
}

bool StepManager::Hosts(const std::type_info& type) const {
    return std::ranges::any_of(_steps, [&](const auto& kind) { return *kind.type == type; });
}

Record* StepManager::Hosted(const std::type_info& type) const {
    // A class can be in the list twice: the one that was started last is meant, else the first to come.
    const size_t reached = initialStepindex + visits_.size();
    StepScriptBase* found = nullptr;
    for (size_t i = 0; i < steps.size() && (!found || i < reached); ++i) {
        StepScriptBase& step = *steps[i].step;
        if (typeid(step) == type) found = &step;
    }
    return found;
}

}  // namespace tavik
