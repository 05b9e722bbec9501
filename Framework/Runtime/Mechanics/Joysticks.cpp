/*
 * Turns the tilt of a stick into two axes from -1 to 1 in steps of a tenth and reports changes.
 * While the stick is held, or let go but not yet back at zero, the base `EachFrame` reads the
 * rotator; the transform-based kind first aims the rotator at its handle and afterwards limits it,
 * whereas the joint-based kind hands its limits to the joint.
 */
#include "Framework/Runtime/Mechanics/Joysticks.h"

#include <algorithm>
#include <cmath>

namespace tavik {
namespace {

/// To the nearest tenth, a half going to the even neighbour.
float Tenths(float value) {
    // 0.25 becomes 2.5, then 2, then 0.2, while 0.75 becomes 0.8.
    return std::nearbyint(value * 10) / 10;
}

}  // namespace

float JoystickBase::NormalizeAxis(float value, float min, float max) {
    // Expects a range centred on zero: 15 within -30 to 30 gives 15 / 60 * 2 = 0.5.
    return std::clamp(value / (max - min) * 2, -1.0f, 1.0f);
}

float JoystickBase::WrapAngle(float angle) {
    angle = std::fmod(angle, 360.0f);
    // 350 becomes -10, so a slight tilt to either side stays near zero.
    return angle > 180 ? angle - 360 : angle;
}

bool JoystickBase::CheckMoving() {
    if (isGrabbed) return true;
    if (HorizontalAxis == 0 && VerticalAxis == 0) return false;
    Reset();
    return true;
}

void JoystickBase::EachFrame() {
    if (!CheckMoving()) {
        isMoving = false;
        return;
    }
    isMoving = true;
    GetAxisValue();
    // The axes already hold the new values here, so the comparison needs the old ones saved by
    // `GetAxisValue`.
    if (newHorVal != oldHorVal || newVerVal != oldVerVal) ValueChanged(HorizontalAxis, VerticalAxis);
}

void JoystickBase::GetAxisValue() {
    const Vec3 angles = EulerAngles(rotator->LocalRotation());
    curRot = {WrapAngle(angles.x), WrapAngle(angles.y), 0};
    oldHorVal = HorizontalAxis;
    oldVerVal = VerticalAxis;
    newVerVal = Tenths(std::clamp(curRot.x / angularLimitX, -1.0f, 1.0f));
    newHorVal = -Tenths(std::clamp(curRot.y / angularLimitZ, -1.0f, 1.0f));
    // Keeps 0 from turning into -0, which reads the same but prints oddly.
    newHorVal += 0.0f;
    HorizontalAxis = newHorVal;
    VerticalAxis = newVerVal;
}

void JoystickTranformBased::EachFrame() {
    // `isMoving` is still the previous frame's answer, since the base updates it below.
    if (isMoving) {
        // Faces the handle, in the space of the rotator's parent, whose up keeps it from rolling.
        const Ref<Object> parent = rotator->Parent();
        const Vec3 toward = lookAt->Position() - rotator->Position();
        const Vec3 local = parent ? glm::inverse(parent->Rotation()) * toward : toward;
        if (glm::length(local) > 1e-6f) rotator->SetLocalRotation(LookRotation(local, kUp));
    }
    JoystickBase::EachFrame();
    curRot.x = std::clamp(curRot.x, -angularLimitX, angularLimitX);
    curRot.y = std::clamp(curRot.y, -angularLimitZ, angularLimitZ);
    rotator->SetLocalRotation(Euler(curRot));
}

void JoystickTranformBased::OnUnGrab() {
    isGrabbed = false;
    distance = glm::distance(lookAt->Position(), initialPosition);
    lookAt->SetRotation(kNoRotation);
}

void JoystickTranformBased::Reset() {
    if (resetDelay <= 0) {
        lookAt->SetPosition(initialPosition);
        return;
    }
    // The speed is fixed at release: 0.2 away with a delay of 0.5 s moves at 0.4 a second.
    lookAt->SetPosition(
        MoveTowards(lookAt->Position(), initialPosition, distance / resetDelay * FrameTime()));
}

void JoystickJointBased::FirstFrame() {
    joint->lowAngularXLimit = {-angularLimitX, 0, 0};
    joint->highAngularXLimit = {angularLimitX, 0, 0};
    joint->angularYLimit = {angularLimitZ, 0, 0};
    joint->angularZLimit = {angularLimitZ, 0, 0};
}

}  // namespace tavik
