/*
 * Turns a glyph's coverage into a signed distance field. `Of` copies the coverage into a grid with
 * a margin, `SeedOutline` marks the pixels that touch the outline, and `Sweep` spreads their
 * points to the rest through `Offer`. Only then are the distances scaled to bytes, with the sign
 * taken from the coverage. The order matters, since a sweep can only pass on points that were
 * seeded.
 */
#include "Engine/UI/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavik {
namespace {

// Marks a pixel that has no outline point yet; any real distance is smaller, so the first offer
// wins.
constexpr float kNone = std::numeric_limits<float>::infinity();

/// Each pixel carries the nearest point of the outline found so far, to sub-pixel precision, and offers it
/// to its neighbours: two sweeps over the grid find nearly every pixel's nearest point.
struct Grid {
    int width, height;
    std::vector<float> coverage, x, y, distance2;

    // Beyond the grid counts as empty, so neighbours can be read at the border without a check.
    float CoverageAt(int column, int row) const {
        if (column < 0 || row < 0 || column >= width || row >= height) return 0;
        return coverage[row * width + column];
    }

    // The point is in grid coordinates with pixel centres at whole numbers, and the distance is
    // kept squared to spare a root for each comparison.
    void Seed(int column, int row, float pointX, float pointY) {
        const int i = row * width + column;
        x[i] = pointX;
        y[i] = pointY;
        distance2[i] = (pointX - column) * (pointX - column) + (pointY - row) * (pointY - row);
    }

    /// Where the outline crosses a pixel: at coverage 0.5, along the coverage's gradient. A pixel wholly in
    /// or out has the outline on a side that it shares with one wholly the other way.
    void SeedOutline() {
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                const float here = CoverageAt(column, row);
                if (here > 0 && here < 1) {
                    const auto at = [&](int dx, int dy) { return CoverageAt(column + dx, row + dy); };
                    float gx = at(1, -1) + 2 * at(1, 0) + at(1, 1) - at(-1, -1) - 2 * at(-1, 0) - at(-1, 1);
                    float gy = at(-1, 1) + 2 * at(0, 1) + at(1, 1) - at(-1, -1) - 2 * at(0, -1) - at(1, -1);
                    const float length = std::hypot(gx, gy);
                    // The gradient points towards higher coverage. At coverage 0.25 with a
                    // gradient of (4, 0), the shift is 0.0625 and the point lies 0.25 pixels to
                    // the right, towards the inside. With no clear gradient, the pixel's own
                    // centre is taken.
                    const float shift = length > 1e-6f ? (0.5f - here) / length : 0;
                    Seed(column, row, column + gx * shift, row + gy * shift);
                    continue;
                }
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const float beside = CoverageAt(column + dx, row + dy);
                    // Only a full pixel next to an empty one has the outline on their shared side;
                    // a partly covered neighbour seeds its own point instead.
                    if (here >= 1 ? beside <= 0 : beside >= 1) {
                        Seed(column, row, column + dx * 0.5f, row + dy * 0.5f);
                        break;
                    }
                }
            }
        }
    }

    void Offer(int column, int row, int dx, int dy) {
        const int fromColumn = column + dx, fromRow = row + dy;
        if (fromColumn < 0 || fromRow < 0 || fromColumn >= width || fromRow >= height) return;
        const int from = fromRow * width + fromColumn, to = row * width + column;
        // An unseeded pixel's x and y are still zero and would otherwise pass for an outline point
        // in the corner of the grid.
        if (distance2[from] == kNone) return;
        const float ex = x[from] - column, ey = y[from] - row, d2 = ex * ex + ey * ey;
        if (d2 < distance2[to]) {
            distance2[to] = d2;
            x[to] = x[from];
            y[to] = y[from];
        }
    }

    // The first sweep carries points down the grid and the second carries them up. Each row is
    // also run through in both directions, so that a point can travel sideways either way. The
    // updates are made in place: a pixel offers what it has just received, which lets one sweep
    // cross the whole grid.
    void Sweep() {
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column) {
                Offer(column, row, -1, 0);
                Offer(column, row, -1, -1);
                Offer(column, row, 0, -1);
                Offer(column, row, 1, -1);
            }
            for (int column = width - 1; column >= 0; --column) Offer(column, row, 1, 0);
        }
        for (int row = height - 1; row >= 0; --row) {
            for (int column = width - 1; column >= 0; --column) {
                Offer(column, row, 1, 0);
                Offer(column, row, 1, 1);
                Offer(column, row, 0, 1);
                Offer(column, row, -1, 1);
            }
            for (int column = 0; column < width; ++column) Offer(column, row, -1, 0);
        }
    }
};

}  // namespace

DistanceField DistanceField::Of(const uint8_t* coverage, int width, int height, int pitch, int spread) {
    const int fieldWidth = width + 2 * spread, fieldHeight = height + 2 * spread;
    const size_t size = static_cast<size_t>(fieldWidth) * fieldHeight;
    Grid grid{fieldWidth,
              fieldHeight,
              std::vector<float>(size),
              std::vector<float>(size),
              std::vector<float>(size),
              std::vector<float>(size, kNone)};
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // The margin around the glyph keeps its initial coverage of zero and thus counts as
            // outside.
            grid.coverage[(row + spread) * fieldWidth + column + spread] =
                coverage[row * pitch + column] / 255.0f;
        }
    }
    grid.SeedOutline();
    grid.Sweep();

    DistanceField field{fieldWidth, fieldHeight, std::vector<uint8_t>(size)};
    // With a spread of 4 a pixel is worth 32 steps: one pixel outside gives 96, one inside gives
    // 160.
    const float scale = 128.0f / static_cast<float>(spread);
    for (size_t i = 0; i < size; ++i) {
        // Also where no outline was found at all, as in an empty glyph.
        const float distance = std::min(std::sqrt(grid.distance2[i]), static_cast<float>(spread));
        const float inside = grid.coverage[i] >= 0.5f ? 1.0f : -1.0f;
        // Deep inside, the sum reaches 256, which would wrap to 0 in a byte without the clamp.
        field.values[i] =
            static_cast<uint8_t>(std::clamp(std::lround(128 + inside * distance * scale), 0L, 255L));
    }
    return field;
}

}  // namespace tavik
