#pragma once

#include <string>

#include "Engine/Interaction/XrInput.h"

namespace tavik {

/// A named control, which code reads in place of a device's own: "RightHand/Grip", "LeftHand/Stick",
/// "RightHand/PrimaryButton", "Menu", or a name that `Bind` gave to one of those.
///
/// Each hand's map has Grip, Trigger, PrimaryButton, SecondaryButton, Stick, StickX, StickY and StickClick.
/// Floats read from 0 to 1 (stick axes from -1 to 1), buttons as 0 or 1; as a button, a float counts as
/// pressed from `pressPoint` on, and a stick when it is pushed that far.
class InputAction {
public:
    /// An unknown name throws.
    explicit InputAction(std::string_view name, float pressPoint = 0.5f);

    /// Gives a name of the program's own to a control, in the current world.
    static void Bind(const std::string& name, std::string_view control);

    const std::string& Name() const { return name_; }
    float Value() const { return Read(XrInput::Get()); }
    Vec2 Axis() const { return ReadAxis(XrInput::Get()); }
    bool IsPressed() const { return Pressed(XrInput::Get()); }
    /// Pressed now, and not when the last frame ended.
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;

private:
    enum class Control {
        Grip,
        Trigger,
        PrimaryButton,
        SecondaryButton,
        Stick,
        StickX,
        StickY,
        StickClick,
        Menu
    };

    float Read(const XrState& state) const;
    Vec2 ReadAxis(const XrState& state) const;
    bool Pressed(const XrState& state) const;

    std::string name_;
    Hand hand_ = Hand::Right;
    Control control_ = Control::Menu;
    float pressPoint_;
};

}  // namespace tavik
