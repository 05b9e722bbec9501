/*
 * Builds the polygons for an image according to its fill. A straight fill shrinks the shown
 * rectangle to one quad, while a partial radial fill becomes a fan of triangles around the middle.
 * `Corner` takes texture coordinates from the full rectangle in both cases, so a fill cuts the
 * picture off instead of squeezing it.
 */
#include "Engine/UI/ImageShape.h"

#include <algorithm>
#include <numbers>

namespace tavik {
namespace {

// A rectangle without width or height skips the division by zero. A point a quarter of the way up
// gets v = 0.75.
CanvasVertex Corner(const Rect& rect, Vec2 position) {
    const Vec2 size = rect.max - rect.min;
    const float u = size.x != 0 ? (position.x - rect.min.x) / size.x : 0;
    const float v = size.y != 0 ? (position.y - rect.min.y) / size.y : 0;
    return {position, {u, 1 - v}};
}

std::vector<CanvasVertex> Quad(const Rect& full, const Rect& shown) {
    return {Corner(full, shown.min), Corner(full, {shown.min.x, shown.max.y}), Corner(full, shown.max),
            Corner(full, {shown.max.x, shown.min.y})};
}

/// Where a ray from the middle at `angle` (from the top, clockwise) leaves the rectangle.
Vec2 Edge(const Rect& rect, float angle, bool clockwise) {
    const Vec2 middle = (rect.min + rect.max) * 0.5f;
    const Vec2 half = (rect.max - rect.min) * 0.5f;
    const Vec2 direction{(clockwise ? 1 : -1) * std::sin(angle), std::cos(angle)};
    float reach = 1e30f;
    // The nearer side decides. With halves of 100 and 50 at 45 degrees, the sides lie about 141
    // and 71 away, so the ray ends at (50, 50) from the middle. A component near zero never meets
    // its side and is skipped.
    if (std::abs(direction.x) > 1e-6f) reach = std::min(reach, half.x / std::abs(direction.x));
    if (std::abs(direction.y) > 1e-6f) reach = std::min(reach, half.y / std::abs(direction.y));
    return middle + direction * reach;
}

std::vector<std::vector<CanvasVertex>> Radial(const Rect& rect, float amount, bool clockwise) {
    constexpr float kTurn = 2 * std::numbers::pi_v<float>;
    const Vec2 half = (rect.max - rect.min) * 0.5f;
    const float sweep = amount * kTurn;
    // The corners within the sweep, so that each piece is a triangle with two points on one side.
    const float corner = std::atan2(half.x, half.y);
    std::vector<float> angles{0};
    for (const float at : {corner, kTurn / 2 - corner, kTurn / 2 + corner, kTurn - corner}) {
        if (at > 0 && at < sweep) angles.push_back(at);
    }
    angles.push_back(sweep);
    const Vec2 middle = (rect.min + rect.max) * 0.5f;
    std::vector<std::vector<CanvasVertex>> pieces;
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vec2 a = Edge(rect, angles[i], clockwise);
        const Vec2 b = Edge(rect, angles[i + 1], clockwise);
        // Clockwise as seen from the front.
        if (clockwise) {
            pieces.push_back({Corner(rect, middle), Corner(rect, a), Corner(rect, b)});
        } else {
            pieces.push_back({Corner(rect, middle), Corner(rect, b), Corner(rect, a)});
        }
    }
    return pieces;
}

}  // namespace

std::vector<std::vector<CanvasVertex>> ImageShape(const Image& image, const Rect& rect) {
    const float amount = std::clamp(image.fillAmount, 0.0f, 1.0f);
    // `Fill::None` ignores the amount, so such an image shows even at 0.
    if (image.fill != Image::Fill::None && amount <= 0) return {};
    Rect shown = rect;
    switch (image.fill) {
    case Image::Fill::None: break;
    case Image::Fill::Horizontal: shown.max.x = Lerp(rect.min.x, rect.max.x, amount); break;
    case Image::Fill::Vertical: shown.max.y = Lerp(rect.min.y, rect.max.y, amount); break;
    case Image::Fill::Radial:
        // A full circle covers the whole rectangle, so it uses the plain quad.
        if (amount < 1) return Radial(rect, amount, image.clockwise);
        break;
    }
    return {Quad(rect, shown)};
}

}  // namespace tavik
