/*
 * Checks DistanceField::Of against shapes whose distance to the outline can be worked out by
 * formula. A finely sampled disc tests soft edges, a hard-edged block tests an outline between two
 * pixels, and a blank bitmap tests the case without an outline. Field values are read with 128 on
 * the outline, larger inside, and 128 steps to kSpread pixels of distance.
 */
#include "Engine/UI/DistanceField.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tavik {
namespace {

constexpr int kSpread = 6;

/// A disc's coverage, each pixel sampled 16 x 16 times, with the disc's signed distance at each pixel of the
/// field that grows from it: positive inside.
struct Disc {
    static constexpr int kSize = 40;
    static constexpr float kCentre = 19.3f, kRadius = 12.6f;
    std::vector<uint8_t> coverage = std::vector<uint8_t>(kSize * kSize);

    Disc() {
        for (int row = 0; row < kSize; ++row) {
            for (int column = 0; column < kSize; ++column) {
                int inside = 0;
                for (int i = 0; i < 16; ++i) {
                    for (int j = 0; j < 16; ++j) {
                        // Pixel centres lie at whole coordinates, so a pixel reaches half a unit
                        // to each side and its samples run from -0.469 to +0.469 about the centre.
                        inside += std::hypot(column - 0.5f + (i + 0.5f) / 16 - kCentre,
                                             row - 0.5f + (j + 0.5f) / 16 - kCentre) < kRadius;
                    }
                }
                coverage[row * kSize + column] = static_cast<uint8_t>(std::lround(inside * 255.0f / 256));
            }
        }
    }

    static float Distance(int fieldColumn, int fieldRow) {
        // The field has kSpread extra pixels on each side: its column 25 is bitmap column 19.
        return kRadius - std::hypot(fieldColumn - kSpread - kCentre, fieldRow - kSpread - kCentre);
    }
};

TEST(DistanceField, MeasuresFromTheOutlineToASmallPartOfAPixelInsideAndOut) {
    const Disc disc;
    const DistanceField field =
        DistanceField::Of(disc.coverage.data(), Disc::kSize, Disc::kSize, Disc::kSize, kSpread);
    ASSERT_EQ(field.width, Disc::kSize + 2 * kSpread);
    ASSERT_EQ(field.height, Disc::kSize + 2 * kSpread);
    float worst = 0;
    for (int row = 0; row < field.height; ++row) {
        for (int column = 0; column < field.width; ++column) {
            const float expected = std::clamp(Disc::Distance(column, row), -1.0f * kSpread, 1.0f * kSpread);
            // 255 reads as 127 * 6 / 128 = 5.95, just short of the clamped 6 but well within the
            // tolerance.
            const float measured = (field.values[row * field.width + column] - 128.0f) * kSpread / 128;
            worst = std::max(worst, std::abs(measured - expected));
        }
    }
    EXPECT_LT(worst, 0.25f) << "pixels";
}

TEST(DistanceField, AnEdgeOnAPixelsSideAndAnEmptyGlyphAreMeasuredToo) {
    // Four columns wholly covered, with nothing between shades: the outline lies on the fourth's right side.
    std::vector<uint8_t> block(8 * 3, 0);
    for (int row = 0; row < 3; ++row) std::fill_n(&block[row * 8], 4, 255);
    const DistanceField sharp = DistanceField::Of(block.data(), 8, 3, 8, kSpread);
    const auto at = [&](int column) {
        return static_cast<int>(sharp.values[(1 + kSpread) * sharp.width + column + kSpread]);
    };
    // Column 3's centre is half a pixel inside the outline at 3.5: 128 + 10.7 = 138.7, hence a
    // tolerance of 1 for rounding.
    EXPECT_NEAR(at(3), 128 + 0.5 * 128 / kSpread, 1);
    EXPECT_NEAR(at(4), 128 - 0.5 * 128 / kSpread, 1);
    EXPECT_NEAR(at(6), 128 - 2.5 * 128 / kSpread, 1);
    EXPECT_NEAR(at(1), 128 + 1.5 * 128 / kSpread, 1) << "from the left side, the block's other edge";

    const std::vector<uint8_t> nothing(5 * 5, 0);
    const DistanceField empty = DistanceField::Of(nothing.data(), 5, 5, 5, kSpread);
    // With no outline to measure from, each pixel counts as fully outside, which is 0.
    EXPECT_THAT(empty.values, testing::Each(0));
}

}  // namespace
}  // namespace tavik
