/*
 * Turns a ray's hit and a button's state, frame by frame, into notifications for widgets. The
 * hovered and the pressed widget are remembered apart, so a drag goes on for the pressed one while
 * the hover moves elsewhere.
 */
#include "Engine/UI/UIPointer.h"

namespace tavik {

void UIPointer::Update(Vec3 origin, Vec3 direction, bool pressed) {
    Update(Canvas::RaycastAll(origin, direction), origin, direction, pressed);
}

void UIPointer::Update(const std::optional<CanvasHit>& hit, Vec3 origin, Vec3 direction, bool pressed) {
    hit_ = hit;
    const Ref<Selectable> target = hit ? hit->widget : nullptr;
    if (target != hovered_) {
        if (hovered_) hovered_->PointerExit();
        hovered_ = target;
        if (hovered_) hovered_->PointerEnter();
    }
    // A press starts only in the frame the button goes down; sliding onto a widget with it held
    // starts none.
    if (pressed && !wasPressed_ && target) {
        pressed_ = target;
        pressedCanvas_ = hit->canvas;
        dragFrom_ = hit->point;
        pressed_->PointerDown({hit->canvas, hit->point});
    } else if (pressed && pressed_ && pressedCanvas_) {
        // A drag goes on over the pressed widget's canvas, wherever on it the ray now points.
        if (const auto point = pressedCanvas_->PointOf(origin, direction); point && point != dragFrom_) {
            dragFrom_ = point;
            pressed_->Drag({pressedCanvas_, *point});
        }
    } else if (!pressed && wasPressed_ && pressed_) {
        const Ref<Selectable> released = pressed_;
        // With the ray off the pressed canvas, the last drag point is used.
        const Vec2 point = hit && hit->canvas == pressedCanvas_ ? hit->point : dragFrom_.value_or(Vec2{0});
        // Cleared before the calls, so their handlers find Pressed() null.
        pressed_ = nullptr;
        released->PointerUp({pressedCanvas_, point});
        if (released == target) released->Click();
    }
    wasPressed_ = pressed;
}

}  // namespace tavik
