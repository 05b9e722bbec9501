#pragma once

#include "Engine/Interaction/XrInput.h"

namespace tavik {

/// The trainee's headset and controllers: all that it can change in the world, as a device would. Poses
/// are given in the world and written in the tracking space of the rig's pose at that moment.
class Controls {
public:
    explicit Controls(XrInput& input) : input_{input} {}

    void PutHead(const Pose& rig, const Pose& world);
    void PutHand(Hand hand, const Pose& rig, const Pose& world);
    void Grip(Hand hand, float value) { input_[hand].grip = value; }
    void Trigger(Hand hand, float value) { input_[hand].trigger = value; }
    void Stick(Hand hand, Vec2 value) { input_[hand].stick = value; }
    /// Presses or lets go of a control named as input actions name them: "RightHand/Trigger". Returns
    /// false for a name that it does not know.
    bool Set(std::string_view control, bool pressed);
    /// Takes the headset off, or puts it on again.
    void Wear(bool on) { input_.head.connected = on; }
    /// Lets go of everything, and stands as a person does when a module opens.
    void Rest();

private:
    XrInput& input_;
};

}  // namespace tavik
