#pragma once

#include "Framework/Runtime/Steps/StepScript.h"

namespace tavik {

/// Runs the steps of one module in order. Every member of a room runs their own.
class StepManager : public Component {
public:
    /// A step that has been started.
    struct Visit {
        std::string name;
        Ref<const StepScriptBase> step;
    };

    FIELD(int, initialStepindex);

    int GetStepCount() const { return static_cast<int>(steps.size()); }
    /// Appends a step that is not in the list yet. The caller has to `Init` it.
    void AddStep(std::shared_ptr<StepScriptBase> step, std::string name);

    /// Empty before the start and after the last step.
    Ref<const StepScriptBase> CurrentStep() const { return currentStep; }
    const std::vector<Visit>& Visits() const { return visits_; }
    bool IsFinished() const { return !visits_.empty() && !currentStep; }

    void OnRead(const Value& source) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { steps.clear(); }
    int ExecutionOrder() const override { return order::kStepManager; }

    bool Hosts(const std::type_info& type) const override;
    Record* Hosted(const std::type_info& type) const override;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<StepScriptBase> step;
    };

    void OnSimStart() { StartStep(initialStepindex); }
    void StartStep(int stepIndex);
    void OnStepComplete();

    /// If false, the first step waits for the module's `SimStarted`.
    FIELD(bool, StartAutomatically, true);
    FIELD(Ref<SimScript>, _sim);
    FIELD(std::vector<ClassOf<StepScriptBase>>, _steps);

    std::vector<Entry> steps;
    Ref<StepScriptBase> currentStep;
    std::vector<Visit> visits_;
};

}  // namespace tavik
