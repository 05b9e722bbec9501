#pragma once

#include "Engine/Core/Object.h"

namespace tavik {

/// Puts a panel where the viewer's eye is, turned to the eye's heading plus `turn` degrees about the vertical
/// (never tilted, so that it stands upright however the head leans), and then `distance` along its own
/// forward direction. Without an eye it stays where it is.
void PlaceInFrontOfViewer(Object& panel, float distance, float turn = 0);

}  // namespace tavik
