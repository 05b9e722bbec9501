/*
 * Fills polygons with triangles by cutting off ears, that is, corners whose triangle holds no
 * other point. `Triangulate` sorts out the windings, then `Bridge` splices the holes one at a time
 * into a single ring, and `Clip` eats that ring away. Everything works on indices into one shared
 * list of points, so the results keep the caller's numbering however the loops are reversed or
 * joined.
 */
#include "Engine/Visuals/Models/Triangulate.h"

#include <algorithm>

namespace tavik {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Positive for a left turn at `b`, zero for a straight line. For (0,0), (1,0), (1,1) it gives 1,
// twice the triangle's area.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, c - b);
}

// Holds for counter-clockwise triangles only; points on the border count as inside.
bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

// Merely touching does not count, so a cut may end at a corner without being blocked by the edges
// that meet there.
bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Turn(c, d, a), d2 = Turn(c, d, b), d3 = Turn(a, b, c), d4 = Turn(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

struct Polygon {
    const std::vector<Vec2>& points;
    // Indices in walking order, counter-clockwise. After `Bridge` an index can appear more than
    // once.
    std::vector<uint32_t> ring;

    Vec2 At(size_t i) const { return points[ring[i % ring.size()]]; }

    bool Blocks(Vec2 a, Vec2 b, const std::vector<std::vector<uint32_t>>& loops) const {
        for (const auto& loop : loops) {
            for (size_t i = 0; i < loop.size(); ++i) {
                if (SegmentsCross(a, b, points[loop[i]], points[loop[(i + 1) % loop.size()]])) return true;
            }
        }
        return false;
    }

    /// Joins a hole to the ring by a cut from its rightmost point to the nearest ring point it can see.
    void Bridge(const std::vector<uint32_t>& hole, const std::vector<std::vector<uint32_t>>& loops) {
        size_t from = 0;
        for (size_t i = 1; i < hole.size(); ++i) {
            if (points[hole[i]].x > points[hole[from]].x) from = i;
        }
        const Vec2 start = points[hole[from]];
        // If no ring point is visible, the cut goes to the first one.
        size_t best = 0;
        float bestDistance = 1e30f;
        for (size_t i = 0; i < ring.size(); ++i) {
            const float distance = glm::distance(start, At(i));
            if (distance < bestDistance && !Blocks(start, At(i), loops) && !Blocks(start, At(i), {ring})) {
                best = i;
                bestDistance = distance;
            }
        }
        std::vector<uint32_t> joined(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(best) + 1);
        // Goes once round the hole and back to its starting point, after which the ring resumes
        // from `best` again. With ring 0 1 2 3, hole 4 5 6 7, the cut from 5 to 2 gives 0 1 2 5 6
        // 7 4 5 2 3.
        for (size_t i = 0; i <= hole.size(); ++i) joined.push_back(hole[(from + i) % hole.size()]);
        joined.insert(joined.end(), ring.begin() + static_cast<std::ptrdiff_t>(best), ring.end());
        ring = std::move(joined);
    }

    bool IsEar(size_t i) const {
        const Vec2 a = At(i + ring.size() - 1), b = At(i), c = At(i + 1);
        // A reflex or straight corner is no ear.
        if (Turn(a, b, c) <= 0) return false;
        for (size_t j = 0; j < ring.size(); ++j) {
            const Vec2 p = At(j);
            // Compared by place, not index: `Inside` counts the border, so a repeated corner would
            // otherwise block its own ear.
            if (p == a || p == b || p == c) continue;  // the two ends of a bridge
            if (Inside(p, a, b, c)) return false;
        }
        return true;
    }

    std::vector<uint32_t> Clip() {
        std::vector<uint32_t> triangles;
        while (ring.size() >= 3) {
            size_t ear = 0;
            while (ear < ring.size() && !IsEar(ear)) ++ear;
            // A polygon that crosses itself has no ear left: clip anyway rather than loop for ever.
            if (ear == ring.size()) ear = 0;
            const size_t before = (ear + ring.size() - 1) % ring.size();
            // A forced clip may hit a flat or reflex corner, which is dropped without a triangle.
            // One index goes in each pass either way, so the loop ends.
            if (Turn(At(before), At(ear), At(ear + 1)) > 0)
                triangles.insert(triangles.end(), {ring[before], ring[ear], ring[(ear + 1) % ring.size()]});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
        }
        return triangles;
    }
};

}  // namespace

float SignedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area;
}

std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline,
                                  const std::vector<std::vector<Vec2>>& holes) {
    std::vector<Vec2> points = outline;
    std::vector<std::vector<uint32_t>> loops;
    // The loop's points must already be the last ones in `points`, since the indices are counted
    // back from its end.
    const auto addLoop = [&](const std::vector<Vec2>& loop, bool clockwise) {
        std::vector<uint32_t> indices(loop.size());
        for (size_t i = 0; i < loop.size(); ++i)
            indices[i] = static_cast<uint32_t>(points.size() - loop.size() + i);
        // Only the indices are reversed; the points stay where the caller numbered them.
        if ((SignedArea(loop) < 0) != clockwise) std::ranges::reverse(indices);
        loops.push_back(std::move(indices));
    };
    addLoop(outline, false);
    for (const auto& hole : holes) {
        points.insert(points.end(), hole.begin(), hole.end());
        addLoop(hole, true);
    }

    Polygon polygon{points, loops.front()};
    std::vector<size_t> order(holes.size());
    // Loop 0 is the outline, so hole `i` is loop `i + 1`.
    for (size_t i = 0; i < order.size(); ++i) order[i] = i + 1;
    const auto rightmost = [&](size_t loop) {
        float x = -1e30f;
        for (uint32_t index : loops[loop]) x = std::max(x, points[index].x);
        return x;
    };
    // With the rightmost hole first, no hole still waiting lies to the right of the point where
    // the cut starts, so none can hide the ring on that side.
    std::ranges::sort(order, [&](size_t a, size_t b) { return rightmost(a) > rightmost(b); });
    for (size_t i = 0; i < order.size(); ++i) {
        // A cut must not cross the holes still waiting, nor the hole it starts from. Those already
        // joined are part of the ring, which `Bridge` tests itself.
        std::vector<std::vector<uint32_t>> others;
        for (size_t j = i + 1; j < order.size(); ++j) others.push_back(loops[order[j]]);
        others.push_back(loops[order[i]]);
        polygon.Bridge(loops[order[i]], others);
    }
    return polygon.Clip();
}

}  // namespace tavik
