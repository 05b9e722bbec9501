#pragma once

#include "Framework/Runtime/Steps/InternalStepsHandler.h"
#include "Framework/Runtime/Steps/SimScript.h"

/// Declares a step's sub-steps, in order: the enum `InternalStep`, and that entering one calls the member
/// function of the same name, which is usually a `Routine`.
#define SUB_STEPS(...)                                       \
    enum class InternalStep { None = -1, __VA_ARGS__ };      \
    std::vector<SubStep> SubSteps() override {               \
        return {TAVIK_EXPAND(TAVIK_SUB_STEPS(__VA_ARGS__))}; \
    }                                                        \
    static_assert(true)

// The preprocessor's way of looping over up to 64 names.
#define TAVIK_SUB_STEPS(name, ...) \
    SubStep{#name, [this] { this->name(); }}, __VA_OPT__(TAVIK_MORE_SUB_STEPS TAVIK_BRACKETS(__VA_ARGS__))
#define TAVIK_MORE_SUB_STEPS() TAVIK_SUB_STEPS
#define TAVIK_BRACKETS ()
#define TAVIK_EXPAND(...) TAVIK_EXPAND_16(TAVIK_EXPAND_16(TAVIK_EXPAND_16(TAVIK_EXPAND_16(__VA_ARGS__))))
#define TAVIK_EXPAND_16(...) TAVIK_EXPAND_4(TAVIK_EXPAND_4(TAVIK_EXPAND_4(TAVIK_EXPAND_4(__VA_ARGS__))))
#define TAVIK_EXPAND_4(...) TAVIK_EXPAND_1(TAVIK_EXPAND_1(TAVIK_EXPAND_1(TAVIK_EXPAND_1(__VA_ARGS__))))
#define TAVIK_EXPAND_1(...) __VA_ARGS__

namespace tavik {

/// One step of a module: a row of sub-steps, which ends when the last is completed or on `EndStep`.
/// Its routines and subscriptions outlive their sub-step and the step itself; they end with the module.
class StepScriptBase : public DataAsset {
public:
    struct SubStep {
        std::string_view name;
        std::function<void()> enter;
    };

    /// The step's place in its module's list.
    int stepindex = 0;
    Event<> StepCompleted;

    virtual void Init(Ref<SimScript> sim, int id);
    virtual void StartStep() { OnEnter(); }
    virtual void EndStep();
    /// Starts the sub-steps. An override prepares the scene before or after `StartSubSteps`.
    virtual void OnEnter() { StartSubSteps(); }
    virtual void OnExit();
    /// Every frame, while this is the current step.
    virtual void Update() {}

    /// Whether the step can work with this module.
    virtual bool Suits(const SimScript&) const { return true; }

    /// The index of the current sub-step, or -1 before the first.
    int CurrentSubStep() const { return _internalStepHandler.CurrentStep(); }
    /// The names of the sub-steps; empty before `Init`.
    std::vector<std::string_view> SubStepNames() const;
    int SubStepsEntered() const { return subStepsEntered_; }

protected:
    /// Written by `SUB_STEPS`.
    virtual std::vector<SubStep> SubSteps() { return {}; }
    virtual void OnInternalStepEnter(Ref<InternalStepsHandler> sender, EnterStepArgs args);
    virtual void OnInternalStepComplete(Ref<InternalStepsHandler> /*sender*/, CompleteStepArgs /*args*/) {}

    /// Enters sub-step 0 before it returns.
    void StartSubSteps() { _internalStepHandler.Initialize(static_cast<int>(subSteps_.size())); }
    /// Completes whichever sub-step is current. The next, or the next step, has begun when it returns.
    void CompleteInternalStep() { _internalStepHandler.CompleteInternalStep(); }

    InternalStepsHandler _internalStepHandler;

private:
    std::vector<SubStep> subSteps_;
    int subStepsEntered_ = 0;
};

/// A step of the module class `SimType`, which it reaches through `sim`.
template <std::derived_from<SimScript> SimType>
class StepScript : public StepScriptBase {
public:
    void Init(Ref<SimScript> module, int id) override {
        StepScriptBase::Init(module, id);
        sim = module.As<SimType>();
        if (module && !sim) throw std::invalid_argument{Format("invalid cast to {}", TypeName<SimType>())};
    }

    bool Suits(const SimScript& module) const override { return dynamic_cast<const SimType*>(&module); }

protected:
    Ref<SimType> sim;
};

}  // namespace tavik
