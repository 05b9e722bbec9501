/*
 * Turns world poses and control names into fields of one shared input object. Nothing here lets go
 * by itself: a value stays until it is written again, so a press needs its own release.
 */
#include "Tools/Playthrough/Controls.h"

namespace tavik {

void Controls::PutHead(const Pose& rig, const Pose& world) {
    // With an unturned rig at x = 2, a head at x = 3 is written as x = 1.
    input_.head.pose = rig.Inverse() * world;
}

void Controls::PutHand(Hand hand, const Pose& rig, const Pose& world) {
    input_[hand].pose = rig.Inverse() * world;
}

bool Controls::Set(std::string_view control, bool pressed) {
    const size_t slash = control.find('/');
    if (slash == std::string_view::npos) return false;
    const std::string_view side = control.substr(0, slash), name = control.substr(slash + 1);
    if (side != "LeftHand" && side != "RightHand") return false;
    HandInput& hand = input_[side == "LeftHand" ? Hand::Left : Hand::Right];
    const float value = pressed ? 1.0f : 0.0f;
    if (name == "Grip") {
        hand.grip = value;
    } else if (name == "Trigger") {
        hand.trigger = value;
    } else if (name == "PrimaryButton") {
        hand.primaryButton = pressed;
    } else if (name == "SecondaryButton") {
        hand.secondaryButton = pressed;
    } else if (name == "StickClick") {
        hand.stickClick = pressed;
    } else {
        return false;
    }
    return true;
}

void Controls::Rest() {
    // The cast resets only the XrState part of the input.
    static_cast<XrState&>(input_) = XrState{};
}

}  // namespace tavik
