#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "Engine/Devices/GroundShadows.h"
#include "Engine/Visuals/MeshRenderer.h"

namespace tavik::gl {

/// Vertices on the graphics card, ready to draw: attributes 0 to 3 of the surface shader, and the indices.
struct Geometry {
    GLuint vertexArray = 0;
    /// Of the positions, with every blend shape at its full extent.
    Bounds bounds = Bounds::Empty();
    size_t indexCount = 0;
    bool valid = false;
    /// Where it has a top to throw patches on; none for a mesh whose blend shapes move it.
    std::shared_ptr<const Footprint> footprint;
};

/// Keeps each mesh on the graphics card while it lives, and takes it again when it has changed. A renderer
/// whose blend shapes are pulled has vertices of its own, which change only with its weights.
class Meshes {
public:
    Meshes();
    Meshes(const Meshes&) = delete;
    ~Meshes();

    /// What to draw for a renderer; not `valid` for a mesh that cannot be drawn (which is logged once).
    const Geometry& For(const MeshRenderer& renderer);
    /// Lets go of what has not been asked for since the last call.
    void Sweep();

private:
    struct Shared;
    struct Blended;

    Shared& Base(const Asset<Mesh>& mesh);

    std::unordered_map<const Mesh*, std::unique_ptr<Shared>> meshes_;
    std::unordered_map<const MeshRenderer*, std::unique_ptr<Blended>> blended_;
    uint64_t serials_ = 0;
};

}  // namespace tavik::gl
