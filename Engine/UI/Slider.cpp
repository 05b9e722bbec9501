/*
 * Holds a number between two ends and keeps the pointer, the fill and the handle in step with it.
 * A pointer's place becomes a share of the rectangle's width, SetNormalizedValue turns the share
 * into a value, and SetValue fits it and raises the event if it changed. ShowValue goes the other
 * way, from value to share to picture.
 */
#include "Engine/UI/Slider.h"

#include <algorithm>

namespace tavik {

float Slider::Fit(float to) const {
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    to = std::clamp(to, low, high);
    return wholeNumbers ? std::round(to) : to;
}

float Slider::NormalizedValue() const {
    // Ends given in reverse work too: from 10 to 0, a value of 2.5 is -7.5 / -10 = 0.75. Equal
    // ends would divide by zero, so they give 0.
    return maxValue == minValue ? 0 : std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float share) {
    SetValue(Lerp(minValue, maxValue, std::clamp(share, 0.0f, 1.0f)));
}

void Slider::SetValueWithoutNotify(float to) {
    value = Fit(to);
    ShowValue();
}

void Slider::SetValue(float to) {
    const float before = value;
    SetValueWithoutNotify(to);
    // Compares the fitted value: with whole numbers, a drag from 3 to 2.6 rounds back to 3 and
    // raises nothing.
    if (value != before) onValueChanged(value);
}

void Slider::PointerDown(const PointerEvent& event) {
    Selectable::PointerDown(event);
    FollowPointer(event);
}

void Slider::Drag(const PointerEvent& event) {
    FollowPointer(event);
}

void Slider::FollowPointer(const PointerEvent& event) {
    if (!IsInteractable() || !event.canvas) return;
    const auto rect = LocalRectOf(GetObject());
    if (!rect || rect->max.x <= rect->min.x) return;
    const Vec2 local = event.canvas->ToLocal(GetObject(), event.point);
    SetNormalizedValue((local.x - rect->min.x) / (rect->max.x - rect->min.x));
}

void Slider::OnStart() {
    Selectable::OnStart();
    value = Fit(value);
    ShowValue();
}

void Slider::OnLateFrame() {
    // Code may set `value` directly.
    ShowValue();
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (fill) {
        if (const auto image = fill->Get<Image>()) image->fillAmount = share;
    }
    const auto rect = LocalRectOf(GetObject());
    if (handle && rect) {
        Vec3 at = handle->LocalPosition();
        at.x = Lerp(rect->min.x, rect->max.x, share);
        if (at != handle->LocalPosition()) handle->SetLocalPosition(at);
    }
}

}  // namespace tavik
