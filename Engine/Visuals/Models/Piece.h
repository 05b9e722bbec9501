#pragma once

#include <vector>

#include "Engine/Core/Math.h"

namespace tavik {

/// The triangles of one shape in its own space, before it is placed and merged into a model's mesh.
struct Piece {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> indices;

    uint32_t Vertex(Vec3 position, Vec3 normal, Vec2 uv);
    /// Winds the triangle so that its front faces where its vertices' normals point, as every mesh must;
    /// a triangle without area is left out.
    void Triangle(uint32_t a, uint32_t b, uint32_t c);
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// A flat convex polygon, given in order around it, facing away from `inside`. Texture coordinates
    /// are metres in the plane that the face is nearest to.
    void FlatPolygon(const std::vector<Vec3>& corners, Vec3 inside);
};

/// Texture coordinates in metres for a point on a face with this normal: the two other axes.
Vec2 PlanarUv(Vec3 position, Vec3 normal);

}  // namespace tavik
