#pragma once

#include "Engine/Core/Component.h"

namespace tavik {

/// One angular limit of a joint, in degrees.
struct SoftJointLimit {
    float limit = 0;
    float bounciness = 0;
    float contactDistance = 0;
};

/// Holds its object at its place under its parent, as on a pivot, and lets it turn only within its angular
/// limits: about X from `lowAngularXLimit` to `highAngularXLimit`, about Y and Z within plus and minus their
/// limits. Whatever turns the object, a hand or code, it is brought back within them before it is drawn
/// and before each step of the physics. The limits are hard: bounciness and contact distance are kept for
/// scenes that set them.
class ConfigurableJoint : public Component {
public:
    SoftJointLimit lowAngularXLimit{-180};
    SoftJointLimit highAngularXLimit{180};
    SoftJointLimit angularYLimit{180};
    SoftJointLimit angularZLimit{180};

    void OnCreate() override { anchor_ = GetObject().LocalPosition(); }
    void OnPhysicsStep() override { Hold(); }
    void OnLateFrame() override { Hold(); }
    /// After the hands and interactables have moved things.
    int ExecutionOrder() const override { return order::kEngine + 10; }

private:
    void Hold();

    Vec3 anchor_{0};
};

}  // namespace tavik
