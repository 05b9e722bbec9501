#pragma once

#include <vector>

#include "Engine/Core/Math.h"

namespace tavik {

/// Twice the area of a polygon: positive if it winds counter-clockwise with X right and Y up.
float SignedArea(const std::vector<Vec2>& polygon);

/// Cuts a simple polygon with holes into triangles. The points are numbered as `outline` and then each hole
/// in turn; every triangle winds counter-clockwise.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline,
                                  const std::vector<std::vector<Vec2>>& holes = {});

}  // namespace tavik
