#pragma once

#include <deque>

#include "Engine/Interaction/Interactable.h"
#include "Engine/Interaction/XrInput.h"

namespace tavik {

class Collider;
class TrackedRig;

/// A hand. It touches the nearest interactable that its trigger colliders (on its object or below) overlap,
/// grabs the one it touches when the grip passes `grabThreshold`, and lets go when the grip falls below
/// `releaseThreshold`, passing on the hand's velocity so that things can be thrown.
///
/// In a rig it reads its hand's controls only while the rig's `TrackedRig` is live.
class Interactor : public Component {
public:
    FIELD(Hand, hand, Hand::Right);
    FIELD(float, grabThreshold, 0.75f);
    FIELD(float, releaseThreshold, 0.35f);
    /// Where held things sit on the hand, such as the palm; the hand's own object when unset.
    OPTIONAL_FIELD(Ref<Object>, attachPoint);

    EVENT(Touched, Ref<Interactable>);
    EVENT(Untouched, Ref<Interactable>);
    EVENT(Grabbed, Ref<Interactable>);
    EVENT(Ungrabbed, Ref<Interactable>);

    Ref<Interactable> TouchedObject() const { return touched_; }
    Ref<Interactable> GrabbedObject() const { return grabbed_; }
    /// Every interactable that the hand overlaps and may touch, nearest first.
    std::vector<Ref<Interactable>> Candidates() const;

    /// Takes hold of `interactable` whatever the grip, if it may. Returns whether it holds it.
    bool Grab(Ref<Interactable> interactable);
    /// Lets go of what it holds, with the hand's velocity. Nothing happens if it holds nothing.
    void Ungrab();
    OPERATION(Ungrab);

    Pose AttachPose() const;
    /// The hand's velocity over the last tenth of a second, in metres and degrees per second.
    Vec3 Velocity() const;
    Vec3 AngularVelocity() const;
    /// Whether it follows the attached device's controls.
    bool ReadsInput() const;
    /// A buzz of this hand's controller, if the attached device has one.
    void Pulse(float amplitude, Seconds duration, float frequency = 0);

    // For interactables, which end touches and grabs themselves.
    void Forget(const Interactable& interactable);

    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    int ExecutionOrder() const override { return order::kEngine; }

private:
    void UpdateTouch();
    void Touch(const Ref<Interactable>& interactable);

    std::vector<Ref<Collider>> inside_;
    Ref<Interactable> touched_;
    Ref<Interactable> grabbed_;
    /// Where the attach point was at each of the last steps of the physics.
    std::deque<Pose> samples_;
    bool squeezed_ = false;
};

/// Whether a collider is a hand's own: on an interactor's object or below it, or below a hand that a rig
/// tracks (as a glove's fingertips are), and not on a thing that the hand holds. Push buttons take only
/// these, so that pieces moving or growing through them press nothing.
bool IsHandCollider(const Collider& collider);

}  // namespace tavik
