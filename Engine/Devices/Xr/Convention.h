#pragma once

#include <openxr/openxr.h>

#include "Engine/Core/Math.h"

namespace tavik::xr {

// The runtime's space is right-handed, with -Z ahead; the world's is left-handed, with +Z ahead. Both have Y
// up and X to the right, so one mirrors the other in Z. Every pose and every view that crosses between them
// goes through here, and nowhere else.

inline Vec3 FromXr(const XrVector3f& v) {
    return {v.x, v.y, -v.z};
}

/// A mirror turns a rotation the other way about the mirrored axis.
inline Quat FromXr(const XrQuaternionf& q) {
    return Quat{q.w, -q.x, -q.y, q.z};
}

inline Pose FromXr(const XrPosef& pose) {
    return {FromXr(pose.position), FromXr(pose.orientation)};
}

inline XrPosef ToXr(const Pose& pose) {
    return {{-pose.rotation.x, -pose.rotation.y, pose.rotation.z, pose.rotation.w},
            {pose.position.x, pose.position.y, -pose.position.z}};
}

/// The stick's forward is +Y in both.
inline Vec2 FromXr(const XrVector2f& v) {
    return {v.x, v.y};
}

/// The projection of one view, with its four angles in radians (left and down negative), for the world's
/// left-handed eye space.
Mat4 Projection(const XrFovf& fov, float near, float far);

}  // namespace tavik::xr
