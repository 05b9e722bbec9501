#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace tavik {

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool IsEmpty() const { return min.x > max.x; }
    void Include(Vec3 point);
    void Include(const Bounds& other);
    /// The box around this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;

    static Bounds Empty() { return {Vec3{1e30f}, Vec3{-1e30f}}; }
};

/// A target that a mesh can be pulled towards by a weight from 0 to 100: a part that builds itself up.
struct BlendShape {
    std::string name;
    /// Added to each vertex at full weight.
    std::vector<Vec3> positionDeltas;
    std::vector<Vec3> normalDeltas;
};

/// Triangles with positions, normals and texture coordinates, in groups that each take one material.
class Mesh {
public:
    struct Submesh {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    /// Optional: a colour per vertex, multiplied with the material's.
    std::vector<Color> colors;
    /// Three per triangle; a front face winds clockwise as seen from in front, as in any left-handed world.
    std::vector<uint32_t> indices;
    /// One per material. An empty list means one group of all indices.
    std::vector<Submesh> submeshes;
    std::vector<BlendShape> blendShapes;
    std::string name;

    size_t SubmeshCount() const { return submeshes.empty() ? 1 : submeshes.size(); }
    Submesh GetSubmesh(size_t index) const;
    size_t TriangleCount() const { return indices.size() / 3; }
    /// Of the positions, with every blend shape at zero.
    const Bounds& GetBounds() const { return bounds_; }

    /// Call after changing the vertices: updates the bounds and tells renderers to take the mesh again.
    void Changed();
    unsigned Version() const { return version_; }
    /// A blend shape's number, or -1.
    int BlendShapeIndex(std::string_view name) const;

private:
    Bounds bounds_ = Bounds::Empty();
    unsigned version_ = 0;
};

}  // namespace tavik
