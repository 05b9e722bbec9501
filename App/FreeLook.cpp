/*
 * Chooses the eye for each frame: a scene camera returns early and leaves the stored pose
 * untouched, otherwise drag and held keys add to a position, yaw and pitch kept between calls.
 */
#include "App/FreeLook.h"

#include "Engine/Visuals/Camera.h"

namespace tavik {
namespace {

constexpr float kDegreesPerPixel = 0.2f;
constexpr float kMetresPerSecond = 1.5f;

}  // namespace

Eye FreeLook::Update(const World& world, const Window& window, const WindowInput& input, Seconds frame,
                     float aspect) {
    if (const Ref<Camera> camera = ViewerCamera(world)) return Eye::Through(*camera, aspect);

    if (!moved_) {
        const Pose overview = OverviewPose(world);
        const Vec3 angles = EulerAngles(overview.rotation);
        position_ = overview.position;
        // Signed pitch suits the clamp below: 350 degrees becomes -10, where 350 itself would be
        // clamped to 89.
        pitch_ = DeltaAngle(0, angles.x);
        yaw_ = angles.y;
    }
    Vec3 walk{0};
    for (const auto& [key, direction] :
         {std::pair{"W", kForward}, {"S", -kForward}, {"D", kRight}, {"A", -kRight}}) {
        if (window.IsHeld(key)) walk += direction;
    }
    if (input.drag != Vec2{0} || walk != Vec3{0}) moved_ = true;

    yaw_ += input.drag.x * kDegreesPerPixel;
    pitch_ = std::clamp(pitch_ + input.drag.y * kDegreesPerPixel, -89.0f, 89.0f);
    const Quat rotation = Euler(pitch_, yaw_, 0);
    // Normalising makes W with D no faster than W alone. The rotation includes pitch, so walking
    // forward while looking down also descends.
    position_ += rotation * Normalized(walk) * kMetresPerSecond * static_cast<float>(frame.count());
    return Eye::At({position_, rotation}, aspect);
}

}  // namespace tavik
