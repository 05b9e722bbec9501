#pragma once

#include "Engine/Core/Content/Value.h"

namespace tavik {

/// Where a `repeat` puts its copies:
///
///     {row: 5, step: [0.3, 0, 0], centered: true}
///     {ring: 12, radius: 0.45, from: 15, arc: 360}     about Y, each copy facing outwards
///
/// A ring of less than 360 degrees has a copy at both ends.
std::vector<Pose> RepeatPoses(const Value& repeat);

}  // namespace tavik
