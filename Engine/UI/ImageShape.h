#pragma once

#include "Engine/UI/CanvasMesh.h"
#include "Engine/UI/Graphic.h"

namespace tavik {

/// The convex pieces that show an image within its rectangle, after its fill; its picture spans the whole
/// rectangle, with v = 0 at the top.
std::vector<std::vector<CanvasVertex>> ImageShape(const Image& image, const Rect& rect);

}  // namespace tavik
