#pragma once

#include "Engine/UI/Selectable.h"

namespace tavik {

/// A viewport onto content taller than itself. Its object's graphic is the viewport: what lies below it is
/// drawn only within that rectangle, and pointers meet it only there. Dragging moves the content.
class ScrollView : public Selectable {
public:
    /// Moved up and down within the viewport; its rectangle comes from its graphic or row layout.
    FIELD(Ref<Object>, content);
    /// 1 shows the top of the content, 0 its bottom.
    FIELD(float, verticalNormalizedPosition, 1.0f);
    EVENT(onValueChanged, float);

    void SetVerticalNormalizedPosition(float to);
    OPERATION(SetVerticalNormalizedPosition);
    /// Scrolls by a distance in canvas units; positive moves the content up, showing what lies below.
    void Scroll(float by);
    /// How far the content can move, in canvas units.
    float Range() const;

    void PointerDown(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;

    /// Puts the content where the position says: the canvas calls it once its layouts are done.
    void PlaceContent();

private:
    Vec2 pressedAt_{0};
    float pressedPosition_ = 1;
};

}  // namespace tavik
