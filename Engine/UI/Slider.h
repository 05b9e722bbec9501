#pragma once

#include "Engine/UI/Selectable.h"

namespace tavik {

/// A value between `minValue` and `maxValue`, set by pressing or dragging along the slider's rectangle
/// from left to right. It shows the value by the fill of `fill` and the place of `handle`.
class Slider : public Selectable {
public:
    FIELD(float, minValue, 0.0f);
    FIELD(float, maxValue, 1.0f);
    FIELD(bool, wholeNumbers, false);
    FIELD(float, value, 0.0f);
    /// An image whose fill amount follows the value.
    OPTIONAL_FIELD(Ref<Object>, fill);
    /// A child of the slider, moved along it to the value.
    OPTIONAL_FIELD(Ref<Object>, handle);
    EVENT(onValueChanged, float);

    void SetValue(float to);
    OPERATION(SetValue);
    void SetValueWithoutNotify(float to);
    /// From 0 at `minValue` to 1 at `maxValue`.
    float NormalizedValue() const;
    void SetNormalizedValue(float share);

    void PointerDown(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void OnStart() override;
    void OnLateFrame() override;

private:
    float Fit(float to) const;
    void FollowPointer(const PointerEvent& event);
    void ShowValue();
};

}  // namespace tavik
