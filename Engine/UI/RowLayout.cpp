/*
 * Stands an object's active children one after another along one axis and sets where the group
 * sits in the rectangle. Arrange measures the scaled children first, then, if it is to fit, writes
 * the padded sum to the graphic or to its own size, and only after that reads LocalRect, so that
 * the children are placed in the new rectangle. What counts is the rectangle a child has at that
 * moment, so layouts inside it must have run before.
 */
#include "Engine/UI/RowLayout.h"

namespace tavik {

Rect RowLayout::LocalRect() const {
    if (const auto graphic = Get<Graphic>()) {
        const Vec2 min = -graphic->pivot * graphic->size;
        return {min, min + graphic->size};
    }
    const Vec2 min = -pivot * size;
    return {min, min + size};
}

void RowLayout::Arrange() {
    struct Placed {
        Object* child;
        Rect rect;
        Vec2 extent;
    };
    std::vector<Placed> children;
    Vec2 content{0};
    for (Object* child : GetObject().Children()) {
        if (!child->IsActiveSelf()) continue;
        const Rect rect = LocalRectOf(*child).value_or(Rect{});
        const Vec2 extent = (rect.max - rect.min) * Vec2{child->LocalScale()};
        children.push_back({child, rect, extent});
        const int along = vertical ? 1 : 0, across = vertical ? 0 : 1;
        // Spacing stands only between children: three of 10 with a spacing of 5 make 10 + 15 + 15
        // = 40.
        content[along] += extent[along] + (children.size() > 1 ? spacing : 0);
        content[across] = std::max(content[across], extent[across]);
    }
    const Vec2 padded = content + Vec2{padding.x + padding.y, padding.z + padding.w};

    if (fitToContent) {
        if (const auto graphic = Get<Graphic>()) {
            graphic->size = padded;
        } else {
            size = padded;
        }
    }
    const Rect outer = LocalRect();
    const Rect inner{outer.min + Vec2{padding.x, padding.w}, outer.max - Vec2{padding.y, padding.z}};
    // The alignments count in rows of three: 5 gives column 2 and row 1, so the shares are 1
    // across and 0.5 down.
    const int column = static_cast<int>(childAlignment) % 3, row = static_cast<int>(childAlignment) / 3;
    const float shareX = column * 0.5f, shareY = row * 0.5f;
    const Vec2 free = (inner.max - inner.min) - content;

    // The group's upper left corner, then each child from there.
    Vec2 cursor{inner.min.x + free.x * shareX, inner.max.y - free.y * shareY};
    for (const Placed& placed : children) {
        const Vec2 scale{placed.child->LocalScale()};
        Vec2 corner = cursor;
        if (vertical) {
            corner.x = inner.min.x + (inner.max.x - inner.min.x - placed.extent.x) * shareX;
        } else {
            corner.y = inner.max.y - (inner.max.y - inner.min.y - placed.extent.y) * shareY;
        }
        // From the child's upper left corner to its own origin.
        const Vec2 origin = corner + Vec2{-placed.rect.min.x, -placed.rect.max.y} * scale;
        Vec3 at = placed.child->LocalPosition();
        // Writes only a changed place, and keeps the child's own z.
        if (at.x != origin.x || at.y != origin.y) placed.child->SetLocalPosition({origin, at.z});
        if (vertical) {
            cursor.y -= placed.extent.y + spacing;
        } else {
            cursor.x += placed.extent.x + spacing;
        }
    }
}

}  // namespace tavik
