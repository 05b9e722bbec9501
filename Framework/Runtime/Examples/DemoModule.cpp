// The step engine without any interaction: one step ends through its sub-steps, the other ends itself.

#include "Engine/Core/Registry.h"
#include "Framework/Runtime/Classes.h"
#include "Framework/Runtime/Steps/StepScript.h"

namespace tavik {
namespace {

class DemoSim : public SimScript {};

class DemoStep : public StepScript<DemoSim> {
protected:
    /// Moves an object from the origin to 5 m along an axis in small hops, destroys it and ends the step.
    Routine HopAway(Ref<Object> object, Axis axis) {
        const int index = static_cast<int>(axis);
        for (Vec3 position{0}; object->Position()[index] < 5;) {
            co_await Wait(200ms);
            position[index] += 0.1f;
            object->SetPosition(position);
        }
        object->Destroy();
        EndStep();
    }
};

class Step1 : public DemoStep {
    SUB_STEPS(InternalStepOne, InternalStepTwo);

    void OnEnter() override {
        Log::Info("Step1 OnEnter");
        StartSubSteps();
    }

    Routine InternalStepOne() {
        Log::Info("InteranlStep1");
        co_await Wait(2s);
        CompleteInternalStep();
    }

    void InternalStepTwo() {
        Log::Info("InternalStep2");
        CompleteInternalStep();
    }

    void OnExit() override {
        Log::Info("Step1 OnExit");
        StepScript::OnExit();
    }

    Routine checkCube(Ref<Object> go) { return HopAway(go, Axis::X); }
    OPERATION(checkCube);
};

class Step2 : public DemoStep {
    void OnEnter() override {
        Log::Info("Step2 OnEnter");
        CallAfter(this, 2s, [this] { EndStep(); });
    }

    void OnExit() override {
        Log::Info("Step2 OnExit");
        StepScript::OnExit();
    }

    Routine SphereFunction(Ref<Object> go) { return HopAway(go, Axis::Y); }
    OPERATION(SphereFunction);
};

}  // namespace

void RegisterDemoModule(Registry& registry) {
    registry.Add<DemoSim, Step1, Step2>();
}

}  // namespace tavik
