#pragma once

#include "Engine/Core/World.h"

namespace tavik {

class Camera;

/// Where a picture is seen from, and how it is projected.
struct Eye {
    Mat4 view{1};
    Mat4 projection{1};
    Vec3 position{0};

    Mat4 ViewProjection() const { return projection * view; }

    /// From `pose`, with a vertical field of view in degrees, at a picture's width over its height.
    static Eye At(const Pose& pose, float aspect, float fieldOfView = 70, float near = 0.05f,
                  float far = 500);
    static Eye Through(const Camera& camera, float aspect);
};

/// The eye that a viewer without a player rig looks through: the live camera without a target of highest
/// priority.
Ref<Camera> ViewerCamera(const World& world);

/// A view of the whole scene: at head height a few metres in front of what is shown, looking at its middle.
Pose OverviewPose(const World& world);

/// Through the viewer's camera, or from the overview if there is none.
Eye ViewerEye(const World& world, float aspect);

}  // namespace tavik
