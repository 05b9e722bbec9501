#pragma once

#include "Engine/UI/Canvas.h"

namespace tavik {

/// Places the active children of its object in a row, or in a column from the top, each by its rectangle,
/// and can fit its own rectangle around them.
///
/// Its rectangle is that of the graphic on its object, or else its own `size` and `pivot`.
class RowLayout : public Component {
public:
    FIELD(bool, vertical, false);
    FIELD(float, spacing, 0.0f);
    /// Left, right, top and bottom.
    FIELD(Vec4, padding, Vec4{0});
    /// Where the children stand within the rectangle, as a group.
    FIELD(Text::Align, childAlignment, Text::Align::TopLeft);
    /// Makes the rectangle as large as the children and the padding.
    FIELD(bool, fitToContent, false);
    FIELD(Vec2, size, Vec2{100, 100});
    FIELD(Vec2, pivot, Vec2{0.5f, 0.5f});

    /// In its object's units.
    Rect LocalRect() const;
    /// Places the children now; the canvas calls it every frame, inner layouts first.
    void Arrange();
};

}  // namespace tavik
