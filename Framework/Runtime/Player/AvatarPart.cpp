#include "Framework/Runtime/Player/AvatarPart.h"

#include "Engine/Core/Object.h"

namespace tavik {

void AvatarPart::OnLateFrame() {
    if (!target) return;
    Quat turn = target->Rotation();
    if (upright) {
        Vec3 ahead = turn * kForward;
        // Looking straight up or down, the heading is the one of the top of the head.
        if (std::abs(ahead.y) > 0.95f) ahead = turn * (ahead.y > 0 ? -kUp : kUp);
        ahead.y = 0;
        turn = glm::length(ahead) > 1e-4f ? LookRotation(glm::normalize(ahead)) : kNoRotation;
    }
    GetObject().SetPose({target->Position() + turn * offset, turn});
}

}  // namespace tavik
