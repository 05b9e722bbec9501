#pragma once

#include <optional>

#include "Engine/Visuals/Material.h"
#include "Engine/Visuals/Mesh.h"

namespace tavik {

/// A rectangle in canvas units.
struct Rect {
    Vec2 min{0}, max{0};

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
};

/// A corner of what a canvas draws.
struct CanvasVertex {
    Vec2 position{0};
    Vec2 uv{0};
};

/// Gathers what a canvas draws into one mesh, with one group for each run of equal materials, in the order
/// added. Each layer lies a little in front of the one before, so that nothing fights over depth; shapes are
/// cut to the clipping rectangle, so that what lies outside a viewport is left out.
class CanvasMesh {
public:
    explicit CanvasMesh(Mesh& mesh);

    /// A convex polygon in canvas units, wound clockwise as seen from the front.
    void AddPolygon(std::span<const CanvasVertex> corners, Color color, const Asset<Material>& material,
                    const std::optional<Rect>& clip);
    /// The next shapes lie in front of those before.
    void NextLayer() { depth_ -= kLayerDepth; }
    /// The next shapes lie on layer `layer`, counted from the back: shapes may be added out of their
    /// layers' order, so that equal materials make one run.
    void SetLayer(int layer) { depth_ = -kLayerDepth * static_cast<float>(layer); }
    /// Finishes the mesh; returns the material of each group.
    std::vector<Asset<Material>> Finish();

    /// Canvas units between one layer and the next, towards the viewer.
    static constexpr float kLayerDepth = 0.02f;

private:
    Mesh& mesh_;
    std::vector<Asset<Material>> materials_;
    float depth_ = 0;
};

}  // namespace tavik
