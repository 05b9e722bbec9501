#include "Framework/Runtime/Player/FaceViewer.h"

#include "Engine/Core/World.h"
#include "Engine/Visuals/Camera.h"

namespace tavik {

void FaceViewer::OnLateFrame() {
    // The eye: the live camera that draws to the screen with the highest priority.
    Ref<Camera> eye;
    for (const Ref<Camera>& camera : GetWorld().FindAll<Camera>()) {
        if (camera->IsLive() && !camera->target && (!eye || camera->priority > eye->priority)) eye = camera;
    }
    if (!eye) return;
    // A canvas is read from behind its forward direction.
    Vec3 away = GetObject().Position() - eye->GetObject().Position();
    away.y = 0;
    if (glm::length(away) > 1e-3f) GetObject().SetRotation(LookRotation(glm::normalize(away)));
}

}  // namespace tavik
