#pragma once

#include <glm/vec3.hpp>

#include "Engine/Visuals/Mesh.h"

namespace tavik {

/// What can be measured of a mesh that encloses a solid.
struct Solid {
    /// By the divergence theorem: positive only if every triangle's front faces outwards.
    float volume = 0;
    /// The same, measured from another origin; equal to `volume` only if the surface has no gaps.
    float volumeFromElsewhere = 0;
    /// Triangles whose winding disagrees with their vertices' normals.
    int facingAgainstNormals = 0;
};

inline Solid Measure(const Mesh& mesh, const std::vector<Vec3>& positions) {
    Solid solid;
    // In double precision: far from the origin, single precision would lose the volume in rounding.
    const glm::dvec3 elsewhere{3.1, -2.7, 5.3};
    double volume = 0, volumeFromElsewhere = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        const glm::dvec3 da{positions[a]}, db{positions[b]}, dc{positions[c]};
        volume += glm::dot(da, glm::cross(db, dc)) / 6;
        volumeFromElsewhere += glm::dot(da - elsewhere, glm::cross(db - elsewhere, dc - elsewhere)) / 6;
        const Vec3 pa = positions[a], pb = positions[b], pc = positions[c];
        const Vec3 face = glm::cross(pb - pa, pc - pa);
        if (glm::dot(face, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) <= 0)
            ++solid.facingAgainstNormals;
    }
    solid.volume = static_cast<float>(volume);
    solid.volumeFromElsewhere = static_cast<float>(volumeFromElsewhere);
    return solid;
}

inline Solid Measure(const Mesh& mesh) {
    return Measure(mesh, mesh.positions);
}

/// The vertices with one blend shape at `weight`, from 0 to 100.
inline std::vector<Vec3> Blended(const Mesh& mesh, size_t shape, float weight) {
    std::vector<Vec3> positions = mesh.positions;
    for (size_t i = 0; i < positions.size(); ++i)
        positions[i] += mesh.blendShapes[shape].positionDeltas[i] * weight / 100.0f;
    return positions;
}

inline Bounds BoundsOf(const std::vector<Vec3>& positions) {
    Bounds bounds = Bounds::Empty();
    for (Vec3 position : positions) bounds.Include(position);
    return bounds;
}

}  // namespace tavik
