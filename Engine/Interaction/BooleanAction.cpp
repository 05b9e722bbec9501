/*
 * Holds a switch's value and raises its events only when that value changes. The binding is
 * checked when the component is read, becomes an input action at the start, and is then polled
 * each frame.
 */
#include "Engine/Interaction/BooleanAction.h"

namespace tavik {

void BooleanAction::OnRead(const Value& source) {
    if (binding.empty()) return;
    try {
        // Built only for its check: the constructor throws on an unknown name.
        const InputAction check{binding};
    } catch (const std::invalid_argument& fault) {
        source.Fail("{}", fault.what());
    }
}

void BooleanAction::OnStart() {
    if (!binding.empty()) input_.emplace(binding);
}

void BooleanAction::Receive(bool value) {
    if (value == value_) return;
    // Stored before the events, so that a handler which asks `IsActivated` gets the new value.
    value_ = value;
    ValueChanged(value);
    if (value) {
        Activated(value);
    } else {
        Deactivated(value);
    }
}

void BooleanAction::OnFrame() {
    // Only presses and releases count, so that code may switch it between them.
    if (!input_) return;
    if (input_->WasPressedThisFrame()) Receive(true);
    if (input_->WasReleasedThisFrame()) Receive(false);
}

}  // namespace tavik
