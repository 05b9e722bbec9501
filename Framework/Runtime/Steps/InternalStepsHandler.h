#pragma once

#include "Engine/Core/Event.h"

namespace tavik {

/// Walks a step through its sub-steps. Every event is raised inside the call that causes it.
class InternalStepsHandler : public Owner {
public:
    struct EnterStepArgs {
        int EnteredStepIndex;
        /// -1 when sub-step 0 is entered.
        int PreviousStepIndex;
    };
    struct CompleteStepArgs {
        int CompletedStepIndex;
    };

    Event<Ref<InternalStepsHandler>, EnterStepArgs> EnterStepEvent;
    Event<Ref<InternalStepsHandler>, CompleteStepArgs> CompleteStepEvent;
    Event<> AllInternalStepsCompleteEvent;

    /// Enters sub-step 0, also in mid-walk. Without sub-steps nothing is entered and the walk never ends.
    void Initialize(int subStepCount);

    /// Completes whichever sub-step is current, and enters the next.
    void CompleteInternalStep();

    /// -1 before the walk; the number of sub-steps after it.
    int CurrentStep() const { return currentStep; }

private:
    void StartStepping();
    void StartNextStep();

    int subStepCount_ = 0;
    int currentStep = -1;
    int previousStep = -1;
};

using EnterStepArgs = InternalStepsHandler::EnterStepArgs;
using CompleteStepArgs = InternalStepsHandler::CompleteStepArgs;

}  // namespace tavik
