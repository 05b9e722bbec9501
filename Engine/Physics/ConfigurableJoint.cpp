/*
 * Reads the object's local rotation as Euler angles, clamps each one to its limits and puts the
 * object back at the anchor that `OnCreate` stored.
 */
#include "Engine/Physics/ConfigurableJoint.h"

#include <algorithm>

namespace tavik {
namespace {

// Makes 350 into -10, so that it can be compared with limits on both sides of zero.
float Wrapped(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

}  // namespace

void ConfigurableJoint::Hold() {
    Object& object = GetObject();
    const Vec3 angles = EulerAngles(object.LocalRotation());
    const Vec3 held{std::clamp(Wrapped(angles.x), lowAngularXLimit.limit, highAngularXLimit.limit),
                    std::clamp(Wrapped(angles.y), -angularYLimit.limit, angularYLimit.limit),
                    std::clamp(Wrapped(angles.z), -angularZLimit.limit, angularZLimit.limit)};
    const Pose pose{anchor_, Euler(held)};
    // Rounding in the trip through Euler angles is not taken for a move, so an object already
    // within its limits is not written.
    if (glm::distance(pose.position, object.LocalPosition()) > 1e-6f ||
        Angle(pose.rotation, object.LocalRotation()) > 1e-3f)
        object.SetLocalPose(pose);
}

}  // namespace tavik
