#pragma once

// Metres; left-handed, Y up, Z forward. Euler angles are in degrees and applied Z, then X, then Y.

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace tavik {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

enum class Axis { X, Y, Z };

/// Red, green and blue as a colour picker shows them (sRGB, 0 to 1), and opacity.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

/// A position and a rotation.
struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;

    Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    Pose Inverse() const;
};

Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}
/// The Euler angles of a rotation, each from 0 to 360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns Z towards `forward` and keeps Y as near to `up` as it can.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// Angles between directions and between rotations, in degrees.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

/// The direction of `v`, or zero if it has none.
Vec3 Normalized(Vec3 v);
/// Divides axis by axis; an axis whose divisor is zero takes its value from `fallback`.
Vec3 Divide(Vec3 dividend, Vec3 divisor, Vec3 fallback);

/// Interpolation. `t` is not clamped; rotations go the short way.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Quat Lerp(Quat from, Quat to, float t);
Color Lerp(Color from, Color to, float t);
Pose Lerp(const Pose& from, const Pose& to, float t);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3{1});

}  // namespace tavik
