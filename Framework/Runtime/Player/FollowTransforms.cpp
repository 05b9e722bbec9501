/*
 * Copies the target's rotation and position, each behind its own flag; without a target the object
 * stays put.
 */
#include "Framework/Runtime/Player/FollowTransforms.h"

#include "Engine/Core/Object.h"

namespace tavik {

void FollowTransforms::OnFrame() {
    if (!FollowThis) return;
    if (followRotation) GetObject().SetRotation(FollowThis->Rotation());
    if (followPosition) GetObject().SetPosition(FollowThis->Position());
}

}  // namespace tavik
