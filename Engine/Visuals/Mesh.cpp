/*
 * Computes boxes around points, and keeps a mesh's bounds and version in step with its vertices
 * once Changed is called. Boxes grow from Bounds::Empty, whose min lies above its max, so the
 * first point included sets both.
 */
#include "Engine/Visuals/Mesh.h"

namespace tavik {

void Bounds::Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Include(const Bounds& other) {
    // Including an empty box's corners would stretch this one to 1e30 each way.
    if (other.IsEmpty()) return;
    Include(other.min);
    Include(other.max);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box must stay as it is: the sorting below would turn its reversed corners into a
    // huge box.
    if (IsEmpty()) return *this;
    // Arvo's method: each axis of the matrix widens the box by the extent it maps onto.
    Bounds result{Vec3{matrix[3]}, Vec3{matrix[3]}};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < 3; ++row) {
            const float a = matrix[column][row] * min[column];
            const float b = matrix[column][row] * max[column];
            // A negative factor swaps the ends: -2 on 1 to 3 gives -2 and -6, so the minimum takes
            // -6.
            result.min[row] += std::min(a, b);
            result.max[row] += std::max(a, b);
        }
    }
    return result;
}

Mesh::Submesh Mesh::GetSubmesh(size_t index) const {
    if (submeshes.empty()) return {0, static_cast<uint32_t>(indices.size())};
    // Throws std::out_of_range when the index is past the last group.
    return submeshes.at(index);
}

void Mesh::Changed() {
    bounds_ = Bounds::Empty();
    for (Vec3 position : positions) bounds_.Include(position);
    ++version_;
}

int Mesh::BlendShapeIndex(std::string_view shape) const {
    for (size_t i = 0; i < blendShapes.size(); ++i) {
        if (blendShapes[i].name == shape) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace tavik
