#pragma once

#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Interaction/InputAction.h"

namespace tavik {

/// A switch with events: set from code with `Receive`, and, with a `binding`, by an input action, whose
/// press switches it on and whose release switches it off. Pointers and other components follow one.
class BooleanAction : public Component {
public:
    /// An input action such as "RightHand/PrimaryButton"; none leaves it to code.
    FIELD(std::string, binding);

    EVENT(Activated, bool);
    EVENT(Deactivated, bool);
    EVENT(ValueChanged, bool);

    /// Raises `ValueChanged` and `Activated` or `Deactivated` when the value changes; nothing otherwise.
    void Receive(bool value);
    OPERATION(Receive);
    bool IsActivated() const { return value_; }

    void OnRead(const Value& source) override;
    void OnStart() override;
    void OnFrame() override;
    /// Ahead of what follows it.
    int ExecutionOrder() const override { return order::kEngine - 5; }

private:
    std::optional<InputAction> input_;
    bool value_ = false;
};

}  // namespace tavik
