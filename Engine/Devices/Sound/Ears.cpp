/*
 * Picks the pose the world is heard from: the current listener if there is one, else a camera
 * remembered between calls, which is searched for anew once it is lost or a second has passed.
 */
#include "Engine/Devices/Sound/Ears.h"

#include "Engine/Audio/AudioListener.h"
#include "Engine/Visuals/Camera.h"

namespace tavik {
namespace {

/// A camera that appears later, such as the rig's, is noticed within this time.
constexpr Seconds kSearchAgain = 1s;

}  // namespace

Pose Ears::Find(const World& world) {
    if (const Ref<AudioListener> listener = AudioListener::Current()) return listener->GetObject().GetPose();

    const bool lost = !camera_ || !camera_->IsActive();
    if (lost || world.Now() - searchedAt_ >= kSearchAgain) {
        searchedAt_ = world.Now();
        camera_ = {};
        int priority = 0;
        for (const Ref<Camera>& camera : world.FindAll<Camera>()) {
            if (!camera->IsLive() || camera->target) continue;
            // The first candidate counts whatever its priority, even a negative one; ties keep the
            // earlier.
            if (!camera_ || camera->priority > priority) {
                camera_ = &camera->GetObject();
                priority = camera->priority;
            }
        }
    }
    return camera_ ? camera_->GetPose() : Pose{};
}

}  // namespace tavik
