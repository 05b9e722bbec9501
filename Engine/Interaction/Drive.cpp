/*
 * Turns a hand's motion, a value set from code or the drive's own motion into one clamped value,
 * and places the part by it. After creation the value moves only through `Change`, which stores
 * it, applies it and then raises the events. `OnFrame` picks the source: a holding hand first,
 * then the settling on a step at release, then the motion to the target. The subclasses supply
 * `Measure`, which reads the hand along the motion, and `Apply`, which poses the part relative to
 * `rest_`.
 */
#include "Engine/Interaction/Drive.h"

#include "Engine/Interaction/Interactor.h"

namespace tavik {

namespace {

// The hand is this near the axis of a rotary drive: its angle round the axis means nothing.
constexpr float kNearAxis = 0.01f;

}  // namespace

void Drive::OnCreate() {
    // Taken before the first `Apply`: each later pose is built from this one, so that no error
    // adds up.
    rest_ = GetObject().LocalPose();
    interactable_ = GetObject().Get<Interactable>();
    if (interactable_) interactable_->SetFollowsHand(false);
    value_ = std::clamp(initialValue, std::min(limits.x, limits.y), std::max(limits.x, limits.y));
    // The starting step and target state are noted without events. A drive that starts at its
    // target raises the target events only after it has left and come back.
    lastStep_ = StepValue();
    atTarget_ = std::abs(NormalizedValue() - targetValue) <= targetTolerance;
    Apply(value_);
}

float Drive::NormalizedValue() const {
    const float span = limits.y - limits.x;
    // Limits may also run downwards: with {10, 0}, a value of 2.5 gives 0.75. Equal limits give 0
    // instead of a division by zero.
    return span == 0 ? 0 : std::clamp((value_ - limits.x) / span, 0.0f, 1.0f);
}

float Drive::StepValue() const {
    const float increment = stepIncrement > 0 ? stepIncrement : 1;
    // With a `stepRange` of {0, 10}, an increment of 2 and a normalised value of 0.33, 1.65 rounds
    // to 2 steps, which gives 4.
    const float steps = std::round(NormalizedValue() * (stepRange.y - stepRange.x) / increment);
    return stepRange.x + steps * increment;
}

Vec3 Drive::WorldAxis(Vec3 axis) const {
    const Ref<Object> parent = GetObject().Parent();
    // Uses the parent's rotation and the rest rotation, not the part's current one, so that the
    // axis moves with the parent but not with the drive's own turning.
    const Quat above = parent ? parent->Rotation() : kNoRotation;
    return Normalized(above * rest_.rotation * axis);
}

void Drive::SetValue(float value) {
    Change(value);
}

void Drive::SetTargetValue(float normalized) {
    targetValue = std::clamp(normalized, 0.0f, 1.0f);
    // Updated without events: a target set where the drive already stands does not count as an
    // arrival.
    atTarget_ = std::abs(NormalizedValue() - targetValue) <= targetTolerance;
}

void Drive::Change(float value) {
    const float low = std::min(limits.x, limits.y), high = std::max(limits.x, limits.y);
    value = std::clamp(value, low, high);
    // A hand that pushes on past a limit ends here, as its value clamps to the one already held.
    // No event repeats, and `OnFrame` sees the drive as stopped.
    if (value == value_) return;
    const float before = value_;
    value_ = value;
    changed_ = true;
    Apply(value_);
    if (!moving_) {
        moving_ = true;
        StartedMoving(value_);
    }
    ValueChanged(value_);
    NormalizedValueChanged(NormalizedValue());
    if (const float step = StepValue(); step != lastStep_) {
        lastStep_ = step;
        StepValueChanged(step);
    }
    if (value_ == low && before != low) LowerLimitReached(value_);
    if (value_ == high && before != high) UpperLimitReached(value_);
    const bool atTarget = std::abs(NormalizedValue() - targetValue) <= targetTolerance;
    if (atTarget && !atTarget_) {
        atTarget_ = true;
        if (!std::exchange(reachedOnce_, true)) InitialTargetReached(value_);
        TargetValueReached(value_);
    }
    atTarget_ = atTarget;
}

void Drive::OnFrame() {
    const Ref<Interactor> hand =
        interactable_ && interactable_->IsGrabbed() ? interactable_->GrabbingInteractors().front() : nullptr;
    if (hand) {
        const Pose pose = hand->AttachPose();
        if (!wasHeld_) {
            // Only the hand's movement since the grab counts, so the part does not jump to the
            // hand. Grabbed at value 0.1 with the hand at 0.5, it goes to 0.2 when the hand
            // reaches 0.6.
            handStart_ = Measure(pose, true);
            valueAtGrab_ = value_;
        }
        Change(valueAtGrab_ + Measure(pose, false) - handStart_);
    } else if (wasHeld_ && snapToStepOnRelease) {
        const float span = stepRange.y - stepRange.x;
        // Maps the step back to a value: with limits {0, 1} and the default steps, 0.33 is step 3
        // and settles at 0.3. This runs only in the frame of the release, so `moveToTargetValue`
        // takes over from the next one.
        const float normalized = span == 0 ? 0 : (StepValue() - stepRange.x) / span;
        Change(limits.x + normalized * (limits.y - limits.x));
    } else if (moveToTargetValue) {
        const float target = limits.x + targetValue * (limits.y - limits.x);
        Change(MoveTowards(value_, target, driveSpeed * FrameTime()));
    }
    wasHeld_ = static_cast<bool>(hand);
    // It stops in the first frame in which nothing moved it.
    if (moving_ && !std::exchange(changed_, false)) {
        moving_ = false;
        StoppedMoving(value_);
    }
}

void RotaryDrive::Apply(float degrees) {
    // Multiplied on the right of the rest rotation, the turn is about the axis in the part's own
    // starting space, as in `WorldAxis`.
    GetObject().SetLocalRotation(rest_.rotation * AngleAxis(degrees, axis));
}

float RotaryDrive::Measure(const Pose& hand, bool from) {
    const Vec3 around = WorldAxis(axis);
    const Vec3 offset = hand.position - GetObject().Position();
    // Movement along the axis is taken out, as it turns nothing.
    const Vec3 flat = offset - around * glm::dot(offset, around);
    // Any direction across the axis serves as the angle's zero.
    const Vec3 seed = std::abs(around.y) < 0.9f ? kUp : kRight;
    // The seed must not be parallel to the axis, or this cross product would vanish.
    const Vec3 u = Normalized(glm::cross(seed, around));
    const Vec3 v = glm::cross(around, u);
    // While the hand is too near the axis, the sum so far is returned and the part holds still.
    if (glm::length(flat) >= kNearAxis) {
        const float angle = glm::degrees(std::atan2(glm::dot(flat, v), glm::dot(flat, u)));
        if (from) {
            turned_ = 0;
        } else {
            // `atan2` gives only -180 to 180 degrees, so the turn is summed from frame to frame.
            // That lets it run past half a turn, as the default range of 0 to 360 needs.
            turned_ += DeltaAngle(lastAngle_, angle);
        }
        lastAngle_ = angle;
    }
    return turned_;
}

void LinearDrive::Apply(float metres) {
    GetObject().SetLocalPosition(rest_.position + rest_.rotation * Normalized(axis) * metres);
}

float LinearDrive::Measure(const Pose& hand, bool) {
    // Needs no starting point, because `OnFrame` uses only the difference between two
    // measurements.
    return glm::dot(hand.position, WorldAxis(axis));
}

}  // namespace tavik
