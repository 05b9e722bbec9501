#pragma once

#include "Engine/UI/Selectable.h"

namespace tavik {

/// One pointer's way of driving widgets from a ray and a button: a controller's ray, a fingertip pressing
/// along its direction, the desktop's mouse. It sends the widgets their enter, exit, down, up, click and
/// drag notifications in the order a person's pointing makes them.
class UIPointer {
public:
    /// Call once a frame with the ray as it is now and whether the button is held.
    void Update(Vec3 origin, Vec3 direction, bool pressed);
    /// The same, with what the ray met already found.
    void Update(const std::optional<CanvasHit>& hit, Vec3 origin, Vec3 direction, bool pressed);

    const std::optional<CanvasHit>& Hit() const { return hit_; }
    Ref<Selectable> Hovered() const { return hovered_; }
    Ref<Selectable> Pressed() const { return pressed_; }

private:
    std::optional<CanvasHit> hit_;
    Ref<Selectable> hovered_;
    Ref<Selectable> pressed_;
    Ref<Canvas> pressedCanvas_;
    std::optional<Vec2> dragFrom_;
    bool wasPressed_ = false;
};

}  // namespace tavik
