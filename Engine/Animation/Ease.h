#pragma once

namespace tavik {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

/// Maps the share of time that has passed to the share of the way that has been covered.
constexpr float Eased(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}

}  // namespace tavik
