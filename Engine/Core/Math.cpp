/*
 * Does the engine's arithmetic for rotations, poses, interpolation and matrices on top of glm.
 * Angles go in and out in degrees and are turned into radians for the trigonometry. Functions that
 * need a direction share `Normalized`, which gives zero instead of dividing by a vanishing length.
 */
#include "Engine/Core/Math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace tavik {

Pose Pose::Inverse() const {
    // A point maps to `position + rotation * point`; solving that for the point gives this pose.
    // The conjugate undoes a rotation only if the quaternion has unit length.
    const Quat back = glm::conjugate(rotation);
    return {back * -position, back};
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Column 2 is where Z ends up, and `level` is its horizontal length. For Euler angles (30, 90,
    // 0) it is (0.87, -0.5, 0), so `level` is 0.87, the pitch 30 and the heading 90.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z),
                 std::atan2(axes[0].y, axes[1].y)};
    // Looking straight up or down, heading and roll are one and the same turn.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};

    Vec3 degrees = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis) {
        // Without this, rounding noise such as -0.0005 would come out as 359.9995. A real -90
        // becomes 270.
        if (std::abs(degrees[axis]) < 1e-3f) degrees[axis] = 0;
        if (degrees[axis] < 0) degrees[axis] += 360;
    }
    return degrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to `forward` or zero, so another helper axis is needed: Z, unless the
    // direction is itself close to Z, where the cross product would shrink towards zero.
    if (x == Vec3{0}) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? kForward : kUp));
    return glm::quat_cast(glm::mat3{x, glm::cross(z, x), z});
}

float Angle(Vec3 a, Vec3 b) {
    // Sine and cosine both carry the product of the two lengths, which cancels out, so the vectors
    // need not be normalized.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation. Dropping the sign of `w` picks the
    // shorter turn, so 350 degrees counts as 10.
    return glm::degrees(2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

float DeltaAngle(float from, float to) {
    // Takes away the nearest multiple of 360: from 350 to 10 is -340, which becomes 20.
    return std::remainder(to - from, 360.0f);
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-8f ? v / length : Vec3{0};
}

Vec3 Divide(Vec3 dividend, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        // `fallback` is a copy that doubles as the result, so axes skipped here keep its value.
        if (std::abs(divisor[axis]) > 1e-8f) fallback[axis] = dividend[axis] / divisor[axis];
    }
    return fallback;
}

float Lerp(float from, float to, float t) {
    return glm::mix(from, to, t);
}

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return glm::mix(from, to, t);
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return glm::mix(from, to, t);
}

Quat Lerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Pose Lerp(const Pose& from, const Pose& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t)};
}

float MoveTowards(float from, float to, float maxStep) {
    // Arriving returns `to` itself, so repeated steps end exactly there. `maxStep` must not be
    // negative.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each rotated axis is scaled by its own factor, so a point is scaled first, then rotated,
    // then moved.
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0},
            Vec4{position, 1}};
}

}  // namespace tavik
