#pragma once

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

/// A solid thing in the world: whatever it is, others' patches can fall on its top.
struct Solid {
    Bounds bounds;
    bool castsShadow = true;
};

/// The patch of each solid that casts one, on the highest top of another solid under its middle, if there is
/// one within reach.
std::vector<ShadowDisc> GroundShadows(const std::vector<Solid>& solids);

}  // namespace tavik
