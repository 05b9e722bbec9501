/*
 * Moves an object to a target's place, or scales a list of objects to one size, a step each frame,
 * and calls out on arrival. Scaling is set going by `Run` and switches itself off once every
 * object is there.
 */
#include "Framework/Runtime/Feedback/Lerp.h"

#include <algorithm>

namespace tavik {
namespace {

/// The engine's equality of vectors: closer than 1e-5.
bool Same(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    // Compares squares, which saves the root: 1e-10 is 1e-5 squared.
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace

void LerpPos::OnFrame() {
    if (!checklerp) return;
    const Vec3 goal = target->Position();
    BB_Basket->SetPosition(MoveTowards(BB_Basket->Position(), goal, Ttime * FrameTime()));
    if (Same(BB_Basket->Position(), goal)) {
        Log::Info("Lerped");
        PosLerp();
    }
}

void LerpScale::Run(Vec3 target, std::vector<Ref<Object>> obj, bool istrue, Mode _mode, float _speed) {
    targetScale = target;
    // A completed run disables the component, so the next one has to enable it again.
    SetEnabled(true);
    // The list is this component's own copy: the caller's list stays as it was.
    currentgameobj = std::move(obj);
    speed = _speed;
    mode = _mode;
    IsActive = istrue;
}

void LerpScale::Run(Vec3 target, Ref<Object> _obj, bool istrue, Mode _mode, float _speed) {
    Run(target, std::vector{_obj}, istrue, _mode, _speed);
}

void LerpScale::OnFrame() {
    if (!IsActive) return;
    const float step = speed * FrameTime();
    for (const Ref<Object>& object : currentgameobj) {
        if (!object) continue;
        const Vec3 now = object->LocalScale();
        // `MoveTowards` keeps a steady speed. The other mode covers a share of what is left, 4
        // percent at speed 2 and 0.02 s, and so slows down near the end; the clamp stops a long
        // frame from overshooting.
        object->SetLocalScale(mode == Mode::MoveTowards
                                  ? MoveTowards(now, targetScale, step)
                                  : now + (targetScale - now) * std::clamp(step, 0.0f, 1.0f));
    }
    count = static_cast<int>(std::ranges::count_if(currentgameobj, [&](const Ref<Object>& object) {
        // An object that is gone counts as arrived, or it would hold up the end for the rest.
        return !object || Same(object->LocalScale(), targetScale);
    }));
    if (currentgameobj.empty() || count < static_cast<int>(currentgameobj.size())) return;
    SetEnabled(false);
    LerpComplete();
    IsActive = false;
    count = 0;
}

}  // namespace tavik
