/*
 * Moves and turns the tracked rig from a hand's stick, frame by frame while the rig is live. The
 * slide shifts the rig's root and then has the rig follow. The snap turn fires once per push, and
 * `turned_` holds it back until the stick returns.
 */
#include "Engine/Interaction/AxisLocomotion.h"

namespace tavik {

namespace {

// A stick that has turned the rig counts as back in the middle below this.
constexpr float kRecentred = 0.3f;

}  // namespace

void AxisSlide::OnCreate() {
    if (!rig) rig = TrackedRig::Of(GetObject());
}

void AxisSlide::OnFrame() {
    if (!rig || !rig->IsLive()) return;
    const Vec2 stick = XrInput::Get()[hand].stick;
    if (glm::length(stick) <= deadZone) return;
    const Vec3 look = rig->head->Forward();
    // Dropping the height keeps the slide level, and normalising keeps its speed the same however
    // the head tilts. A heading of (0, 0, 1) gives (1, 0, 0) as right.
    const Vec3 forward = Normalized(Vec3{look.x, 0, look.z});
    const Vec3 right{forward.z, 0, -forward.x};
    Object& root = rig->GetObject();
    root.SetPosition(root.Position() + (forward * stick.y + right * stick.x) * speed * FrameTime());
    rig->Follow();
}

void AxisSnapRotate::OnCreate() {
    if (!rig) rig = TrackedRig::Of(GetObject());
}

void AxisSnapRotate::OnFrame() {
    if (!rig || !rig->IsLive()) return;
    const float x = XrInput::Get()[hand].stick.x;
    if (turned_) {
        // With the default threshold of 0.7, a push to 0.8 turns once, easing back to 0.5 changes
        // nothing, and 0.2 lets the next push turn again.
        turned_ = std::abs(x) >= kRecentred;
    } else if (std::abs(x) >= threshold) {
        rig->TurnAboutHead(x > 0 ? angle : -angle);
        turned_ = true;
    }
}

}  // namespace tavik
