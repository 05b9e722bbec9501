// The starting point for a new module: copy this file and Content/examples/template, rename the classes,
// list what the scene provides, and fill the sub-steps.

#include "Engine/Core/Registry.h"
#include "Framework/Runtime/Classes.h"
#include "Framework/Runtime/Steps/StepScript.h"

namespace tavik {
namespace {

class Sim_NewModule : public SimScript {};

/// The least that a module class can be.
class NewSim : public SimScript {
public:
    OPTIONAL_FIELD(Ref<Object>, GO);
};

class S1_Step1 : public StepScript<Sim_NewModule> {
    SUB_STEPS(InternalStepOne);

    Routine InternalStepOne() {
        co_await Wait(2s);
        CompleteInternalStep();
    }
};

class S2_Step2 : public S1_Step1 {};

}  // namespace

void RegisterTemplateModule(Registry& registry) {
    registry.Add<Sim_NewModule, NewSim, S1_Step1, S2_Step2>();
}

}  // namespace tavik
