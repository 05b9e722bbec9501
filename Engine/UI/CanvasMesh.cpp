/*
 * Collects convex polygons into the arrays of a mesh that the caller owns. Each polygon is cut to
 * the clipping rectangle, then appended at the current depth as a fan of triangles, in the last
 * group if the material is the same. The constructor empties the mesh, so one object serves one
 * rebuild, and `Finish` comes last to announce the change.
 */
#include "Engine/UI/CanvasMesh.h"

namespace tavik {
namespace {

/// Keeps the part of a polygon on the inner side of one edge of the clipping rectangle.
std::vector<CanvasVertex> ClipEdge(const std::vector<CanvasVertex>& polygon, int axis, float limit,
                                   bool below) {
    std::vector<CanvasVertex> kept;
    const auto inside = [&](const CanvasVertex& v) {
        return below ? v.position[axis] <= limit : v.position[axis] >= limit;
    };
    for (size_t i = 0; i < polygon.size(); ++i) {
        const CanvasVertex& a = polygon[i];
        const CanvasVertex& b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) kept.push_back(a);
        if (inside(a) != inside(b)) {
            // Exactly one end is inside here, so the divisor is never zero. From 2 to 6 with the
            // limit at 5, t is 0.75, and the uv moves by the same share.
            const float t = (limit - a.position[axis]) / (b.position[axis] - a.position[axis]);
            kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)});
        }
    }
    return kept;
}

}  // namespace

CanvasMesh::CanvasMesh(Mesh& mesh) : mesh_{mesh} {
    mesh_.positions.clear();
    mesh_.normals.clear();
    mesh_.uvs.clear();
    mesh_.colors.clear();
    mesh_.indices.clear();
    mesh_.submeshes.clear();
}

void CanvasMesh::AddPolygon(std::span<const CanvasVertex> corners, Color color,
                            const Asset<Material>& material, const std::optional<Rect>& clip) {
    std::vector<CanvasVertex> polygon{corners.begin(), corners.end()};
    if (clip) {
        polygon = ClipEdge(polygon, 0, clip->min.x, false);
        polygon = ClipEdge(polygon, 0, clip->max.x, true);
        polygon = ClipEdge(polygon, 1, clip->min.y, false);
        polygon = ClipEdge(polygon, 1, clip->max.y, true);
    }
    // Leaves before a group is opened, so a shape that is clipped away adds no empty submesh.
    if (polygon.size() < 3) return;
    // Looks only at the last material: A, B, A makes three groups, which keeps the order of
    // adding.
    if (materials_.empty() || materials_.back() != material) {
        materials_.push_back(material);
        mesh_.submeshes.push_back({.firstIndex = static_cast<uint32_t>(mesh_.indices.size())});
    }
    const auto first = static_cast<uint32_t>(mesh_.positions.size());
    for (const CanvasVertex& corner : polygon) {
        mesh_.positions.emplace_back(corner.position, depth_);
        mesh_.normals.push_back(-kForward);
        mesh_.uvs.push_back(corner.uv);
        mesh_.colors.push_back(color);
    }
    // A fan from the first corner works because the polygon is convex, also after clipping: four
    // corners give 0 1 2 and 0 2 3.
    for (uint32_t i = 1; i + 1 < polygon.size(); ++i) {
        mesh_.indices.insert(mesh_.indices.end(), {first, first + i, first + i + 1});
    }
    mesh_.submeshes.back().indexCount =
        static_cast<uint32_t>(mesh_.indices.size()) - mesh_.submeshes.back().firstIndex;
}

std::vector<Asset<Material>> CanvasMesh::Finish() {
    mesh_.Changed();
    return materials_;
}

}  // namespace tavik
