/*
 * Works out the view and projection that a picture is drawn with. ViewerEye prefers the camera
 * that ViewerCamera picks, and falls back on a pose that OverviewPose fits to the visible meshes.
 * Either way the matrices come from Eye::At.
 */
#include "Engine/Devices/Eye.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "Engine/Visuals/Camera.h"
#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {

Eye Eye::At(const Pose& pose, float aspect, float fieldOfView, float near, float far) {
    Eye eye;
    eye.position = pose.position;
    // The pose takes eye space to the world; its inverse takes the world to the eye.
    eye.view = glm::inverse(Compose(pose.position, pose.rotation));
    // Left-handed like the world, so that the clip space keeps its handedness.
    eye.projection = glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, near, far);
    return eye;
}

Eye Eye::Through(const Camera& camera, float aspect) {
    const Object& object = camera.GetObject();
    return At(object.GetPose(), aspect, camera.fieldOfView, camera.near, camera.far);
}

Ref<Camera> ViewerCamera(const World& world) {
    Ref<Camera> best;
    for (const Ref<Camera>& camera : world.FindAll<Camera>()) {
        if (!camera->IsLive() || camera->target) continue;
        // Strictly greater, so among equal priorities the first one found stays.
        if (!best || camera->priority > best->priority) best = camera;
    }
    return best;
}

Pose OverviewPose(const World& world) {
    constexpr float kHeadHeight = 1.6f;
    Bounds shown = Bounds::Empty();
    for (const Ref<MeshRenderer>& renderer : world.FindAll<MeshRenderer>()) {
        if (renderer->IsLive() && renderer->model && renderer->model->mesh)
            shown.Include(renderer->WorldBounds());
    }
    const Vec3 middle = shown.IsEmpty() ? Vec3{0, 1, 0} : shown.Center();
    const float reach = shown.IsEmpty() ? 0 : glm::length(Vec2{shown.Size().x, shown.Size().z});
    // A floor of 10 by 10 metres has a reach of 14.1 and is seen from 11.3 back. The lower limit
    // also keeps the look direction from being zero: an empty world is seen from (0, 1.6, -3)
    // towards (0, 1, 0).
    const float back = std::clamp(reach * 0.8f, 3.0f, 30.0f);
    const Vec3 position{middle.x, std::max(kHeadHeight, middle.y), middle.z - back};
    return {position, LookRotation(middle - position)};
}

Eye ViewerEye(const World& world, float aspect) {
    if (const Ref<Camera> camera = ViewerCamera(world)) return Eye::Through(*camera, aspect);
    return Eye::At(OverviewPose(world), aspect);
}

}  // namespace tavik
