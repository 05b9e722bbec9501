#pragma once

#include "Engine/Interaction/BooleanAction.h"

namespace tavik {

/// Switches on the boolean action of its object a while after the scene starts, such as a pointer that
/// should be there once the trainee has looked around.
class BooleanActionActivator : public Component {
public:
    /// Milliseconds.
    FIELD(int, delay, 2000);
    Ref<BooleanAction> action;

    void OnStart() override {
        action = Get<BooleanAction>();
        DelayedActivation();
    }

private:
    Routine DelayedActivation() {
        co_await Wait(std::chrono::milliseconds{delay});
        if (action) action->Receive(true);
    }
};

}  // namespace tavik
