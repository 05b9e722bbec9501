/*
 * Turns distances and drags into a share from 0 to 1, and moves the content up or down to match
 * it. Both ways of scrolling end in SetVerticalNormalizedPosition, which clamps, places the
 * content and then raises the event; PlaceContent called alone raises nothing. Without a graphic
 * on the object or a rectangle for the content, Range is 0 and the content stays where it is.
 */
#include "Engine/UI/ScrollView.h"

#include <algorithm>

namespace tavik {
namespace {

std::optional<Rect> ViewportOf(const Object& object) {
    const auto graphic = object.Get<Graphic>();
    if (!graphic) return {};
    const Vec2 min = -graphic->pivot * graphic->size;
    return Rect{min, min + graphic->size};
}

}  // namespace

float ScrollView::Range() const {
    const auto viewport = ViewportOf(GetObject());
    const auto inner = content ? LocalRectOf(*content) : std::nullopt;
    if (!viewport || !inner) return 0;
    const float scale = content->LocalScale().y;
    return std::max(0.0f, (inner->max.y - inner->min.y) * scale - (viewport->max.y - viewport->min.y));
}

void ScrollView::SetVerticalNormalizedPosition(float to) {
    to = std::clamp(to, 0.0f, 1.0f);
    if (to == verticalNormalizedPosition) return;
    verticalNormalizedPosition = to;
    PlaceContent();
    onValueChanged(to);
}

void ScrollView::Scroll(float by) {
    const float range = Range();
    if (range > 0) SetVerticalNormalizedPosition(verticalNormalizedPosition - by / range);
}

void ScrollView::PointerDown(const PointerEvent& event) {
    Selectable::PointerDown(event);
    pressedAt_ = event.point;
    pressedPosition_ = verticalNormalizedPosition;
}

void ScrollView::Drag(const PointerEvent& event) {
    if (!IsInteractable() || !event.canvas) return;
    const float range = Range();
    if (range <= 0) return;
    const Vec2 from = event.canvas->ToLocal(GetObject(), pressedAt_);
    const Vec2 to = event.canvas->ToLocal(GetObject(), event.point);
    // Measured from the press and not from the last event, so small steps do not add up errors: 50
    // up in a range of 200 takes 1 to 0.75.
    SetVerticalNormalizedPosition(pressedPosition_ - (to.y - from.y) / range);
}

void ScrollView::PlaceContent() {
    const auto viewport = ViewportOf(GetObject());
    const auto inner = content ? LocalRectOf(*content) : std::nullopt;
    if (!viewport || !inner) return;
    verticalNormalizedPosition = std::clamp(verticalNormalizedPosition, 0.0f, 1.0f);
    // The content's top at the viewport's top, and then moved up by the share of its overhang.
    const float scale = content->LocalScale().y;
    // With a viewport from -50 to 50 and content from -300 to 0 at scale 1, y is 50 at position 1
    // and 250 at position 0, where the bottoms meet.
    const float y = viewport->max.y - inner->max.y * scale + (1 - verticalNormalizedPosition) * Range();
    Vec3 at = content->LocalPosition();
    if (at.y == y) return;
    at.y = y;
    content->SetLocalPosition(at);
}

}  // namespace tavik
