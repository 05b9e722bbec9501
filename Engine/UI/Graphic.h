#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Visuals/Texture.h"

namespace tavik {

/// Something drawn on a canvas: a rectangle of `size` canvas units around its object's place, which is given
/// in canvas units too. The canvas above it sets how large a unit is in the world.
class Graphic : public Component {
public:
    FIELD(Color, color);
    FIELD(Vec2, size, Vec2{100, 100});
    /// The point of the rectangle at the object's place: (0, 0) its lower left, (0.5, 0.5) its middle.
    FIELD(Vec2, pivot, Vec2{0.5f, 0.5f});
    /// Whether a pointer or a fingertip stops at it.
    FIELD(bool, raycastTarget, true);
};

/// A picture, or a plain coloured rectangle. A radial fill shows a share of it, as a progress circle does.
class Image : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    OPTIONAL_FIELD(Asset<Texture>, sprite);
    FIELD(Fill, fill, Fill::None);
    /// From 0 to 1.
    FIELD(float, fillAmount, 1.0f);
    /// Radial fills start at the top.
    FIELD(bool, clockwise, true);
};

/// Words, shaped and wrapped within the rectangle. Text may mix scripts, and takes the tags
/// `<b>`, `<color=#rrggbb>`, `<size=N>`, `<line-height=N%>` and `<indent=N%>`.
class Text : public Graphic {
public:
    enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    FIELD(std::string, text);
    /// Canvas units from one line to the next, at a line height of 100%.
    FIELD(float, fontSize, 36.0f);
    FIELD(Align, alignment, Align::TopLeft);
    FIELD(bool, wrap, true);
    FIELD(bool, bold, false);
    /// Shrinks the font, down to half, until the text fits.
    FIELD(bool, autoSize, false);
    /// Whether tags are read; text that a user types is shown as it is.
    FIELD(bool, richText, true);

    /// Draws its glyphs into the atlas while the scene loads.
    bool OnPrepare(size_t budget, size_t& spent) override;
};

}  // namespace tavik
