#pragma once

namespace tavik {

/// A hand of the player rig, as modules name it.
enum class HandType { None = 0, LeftHand = 1, RightHand = 2 };

}  // namespace tavik
