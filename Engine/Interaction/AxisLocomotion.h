#pragma once

#include "Engine/Interaction/TrackedRig.h"

namespace tavik {

/// Moves the rig across the floor with a hand's stick, relative to where the head looks: forward is the
/// head's heading, right is to its right.
class AxisSlide : public Component {
public:
    FIELD(Hand, hand, Hand::Left);
    /// Metres per second with the stick pushed all the way.
    FIELD(float, speed, 1.5f);
    FIELD(float, deadZone, 0.15f);
    /// The rig above it when unset.
    OPTIONAL_FIELD(Ref<TrackedRig>, rig);

    void OnCreate() override;
    void OnFrame() override;
    int ExecutionOrder() const override { return order::kEngine - 9; }
};

/// Turns the rig about the head by `angle` each time a hand's stick is pushed right or left; the stick
/// must come back towards the middle before it turns again.
class AxisSnapRotate : public Component {
public:
    FIELD(Hand, hand, Hand::Right);
    FIELD(float, angle, 45.0f);
    FIELD(float, threshold, 0.7f);
    OPTIONAL_FIELD(Ref<TrackedRig>, rig);

    void OnCreate() override;
    void OnDisable() override { turned_ = false; }
    void OnFrame() override;
    int ExecutionOrder() const override { return order::kEngine - 9; }

private:
    bool turned_ = false;
};

}  // namespace tavik
