/*
 * Collects the vertices and triangles of a single shape. `Vertex` returns the index that
 * `Triangle` takes, and `Quad` and `FlatPolygon` both go through `Triangle`, which settles the
 * winding from the vertices' normals. Vertices must therefore exist before the triangles that name
 * them.
 */
#include "Engine/Visuals/Models/Piece.h"

namespace tavik {

uint32_t Piece::Vertex(Vec3 position, Vec3 normal, Vec2 uv) {
    positions.push_back(position);
    normals.push_back(Normalized(normal));
    uvs.push_back(uv);
    return static_cast<uint32_t>(positions.size() - 1);
}

void Piece::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    // Smaller than a square tenth of a millimetre on a side: nothing to see, and no direction to trust.
    if (glm::dot(face, face) < 1e-18f) return;
    const bool facesNormals = glm::dot(face, normals[a] + normals[b] + normals[c]) >= 0;
    indices.insert(indices.end(), {a, facesNormals ? b : c, facesNormals ? c : b});
}

// Takes the corners in order around the face and splits it from `a` to `c`.
void Piece::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void Piece::FlatPolygon(const std::vector<Vec3>& corners, Vec3 inside) {
    if (corners.size() < 3) return;
    Vec3 normal{0};
    Vec3 center{0};
    for (size_t i = 0; i < corners.size(); ++i) {
        // Newell's method: steady even when some corners nearly coincide.
        const Vec3 a = corners[i];
        const Vec3 b = corners[(i + 1) % corners.size()];
        normal += Vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
        center += a;
    }
    center /= static_cast<float>(corners.size());
    // The sum's sign follows the order of the corners, so `inside` decides and either order will
    // do.
    if (glm::dot(normal, center - inside) < 0) normal = -normal;
    normal = Normalized(normal);
    const auto first = static_cast<uint32_t>(positions.size());
    for (Vec3 corner : corners) Vertex(corner, normal, PlanarUv(corner, normal));
    // A fan from the first corner, which is why the polygon must be convex: five corners give
    // 0-1-2, 0-2-3 and 0-3-4.
    for (uint32_t i = 1; i + 1 < corners.size(); ++i) Triangle(first, first + i, first + i + 1);
}

Vec2 PlanarUv(Vec3 position, Vec3 normal) {
    const Vec3 size = glm::abs(normal);
    // On a tie X goes before Y, and Y before Z.
    if (size.x >= size.y && size.x >= size.z) return {position.z, position.y};
    if (size.y >= size.z) return {position.x, position.z};
    return {position.x, position.y};
}

}  // namespace tavik
