#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Visuals/Mesh.h"

namespace tavik {

/// A soft dark patch on the surface below an object, which sets it on the ground at the cost of two
/// triangles: the object's footprint, darker the nearer it is to what it stands on.
struct ShadowDisc {
    Vec3 center{0};
    /// Half the patch's width along X and along Z.
    Vec2 halfSize{0};
    /// From 0 (none) to 1 (black).
    float darkness = 0;
};

/// Where a mesh has something to stand on, seen from above in its own space: the height of its highest
/// point in each cell of a grid over its bounds, or none where one looks down through it, as into a can, a
/// ring or a manway.
class Footprint {
public:
    /// Cells along the longer side of the mesh's plan.
    static constexpr int kCells = 48;

    explicit Footprint(const Mesh& mesh);
    /// The top of the mesh above the point (x, z) of its own space, if it has one there.
    std::optional<float> TopAt(float x, float z) const;

private:
    Bounds bounds_;
    float cell_ = 1;
    int columns_ = 0, rows_ = 0;
    std::vector<float> tops_;
};

/// A solid thing in the world: whatever it is, others' patches can fall on its top.
struct Solid {
    Bounds bounds;
    bool castsShadow = true;
    /// Where its top really is, with `model` from its own space to the world's; without one, all of its
    /// bounds' top is taken to be there.
    std::shared_ptr<const Footprint> footprint;
    Mat4 model{1};
};

/// The patch of each solid that casts one, on the highest top of another solid under its middle, if there is
/// one within reach. Where a solid with a footprint is hollow, as a can or a ring is, it throws no patch, and
/// nothing over its hole throws one down it. One that stands tilted is taken as its bounds.
std::vector<ShadowDisc> GroundShadows(const std::vector<Solid>& solids);

}  // namespace tavik
