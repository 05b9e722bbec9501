/*
 * Resolves a control's name once, at construction, into a hand and a control, and reads these from
 * the input state. `Bind` must come before an action is made with the new name, and binding the
 * name again does not change actions that exist. Presses and releases come from comparing the
 * current state with the previous one, so an action keeps nothing between frames.
 */
#include "Engine/Interaction/InputAction.h"

#include <map>
#include <stdexcept>

#include "Engine/Core/Names.h"
#include "Engine/Core/Text.h"

namespace tavik {

namespace {

/// The names that a program gave to controls, in each world.
struct BoundNames {
    // `std::less<>` lets a `string_view` be looked up without making a string of it.
    std::map<std::string, std::string, std::less<>> controls;
};

}  // namespace

void InputAction::Bind(const std::string& name, std::string_view control) {
    const InputAction check{control};  // Fails here on a control that does not exist.
    PerWorld<BoundNames>().controls[name] = std::string{control};
}

InputAction::InputAction(std::string_view name, float pressPoint) : name_{name}, pressPoint_{pressPoint} {
    const auto& bound = PerWorld<BoundNames>().controls;
    std::string_view path = name;
    if (const auto found = bound.find(name); found != bound.end()) path = found->second;
    // The members' defaults already mean the menu button, which `Read` takes from the state
    // without regard to the hand.
    if (path == "Menu") return;

    const size_t slash = path.find('/');
    const std::string_view map = path.substr(0, slash);
    const auto control =
        slash == std::string_view::npos ? std::nullopt : EnumNamed<Control>(path.substr(slash + 1));
    // "LeftHand/Menu" is refused too, since the menu button belongs to no hand. A name without a
    // slash has no control and also ends here.
    if ((map != "LeftHand" && map != "RightHand") || !control || *control == Control::Menu)
        throw std::invalid_argument{Format("'{}' names no input action", name)};
    hand_ = map == "LeftHand" ? Hand::Left : Hand::Right;
    control_ = *control;
}

float InputAction::Read(const XrState& state) const {
    const HandInput& hand = state[hand_];
    switch (control_) {
    case Control::Grip: return hand.grip;
    case Control::Trigger: return hand.trigger;
    case Control::PrimaryButton: return hand.primaryButton ? 1.0f : 0.0f;
    case Control::SecondaryButton: return hand.secondaryButton ? 1.0f : 0.0f;
    // The distance pushed, whatever the direction: a stick at (0.3, 0.4) reads 0.5.
    case Control::Stick: return glm::length(hand.stick);
    case Control::StickX: return hand.stick.x;
    case Control::StickY: return hand.stick.y;
    case Control::StickClick: return hand.stickClick ? 1.0f : 0.0f;
    case Control::Menu: return state.menuButton ? 1.0f : 0.0f;
    }
    return 0;
}

Vec2 InputAction::ReadAxis(const XrState& state) const {
    if (control_ == Control::Stick) return state[hand_].stick;
    // Controls with a single value give it as x, with y at zero.
    return {Read(state), 0};
}

bool InputAction::Pressed(const XrState& state) const {
    const float value = Read(state);
    // A stick axis counts either way; a pushed stick is a press whichever way it goes.
    return (control_ == Control::StickX || control_ == Control::StickY ? std::abs(value) : value) >=
           pressPoint_;
}

bool InputAction::WasPressedThisFrame() const {
    const XrInput& input = XrInput::Get();
    // True only in the frame that crosses the press point. A `StickX` that goes from -1 to 1
    // between two frames was pressed in both, so it is no new press.
    return Pressed(input) && !Pressed(input.Previous());
}

bool InputAction::WasReleasedThisFrame() const {
    const XrInput& input = XrInput::Get();
    return !Pressed(input) && Pressed(input.Previous());
}

}  // namespace tavik
