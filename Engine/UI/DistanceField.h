#pragma once

#include <cstdint>
#include <vector>

namespace tavik {

/// A signed distance field made from a glyph's anti-aliased coverage.
struct DistanceField {
    /// The coverage's size with `spread` pixels more on every side.
    int width = 0, height = 0;
    /// 128 on the outline, higher inside; 0 and 255 are `spread` pixels or more away from it.
    std::vector<uint8_t> values;

    /// `coverage` holds `height` rows of `width` pixels, `pitch` bytes apart; 255 is inside.
    static DistanceField Of(const uint8_t* coverage, int width, int height, int pitch, int spread);
};

}  // namespace tavik
