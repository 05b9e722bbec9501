#include "Engine/Devices/GroundShadows.h"

#include <algorithm>
#include <cmath>
#include <glm/vector_relational.hpp>
#include <limits>

namespace tavik {
namespace {

// How far above a surface an object still throws a patch onto it, in metres.
constexpr float kReach = 2.5f;
// Soft enough that a patch reads as shade on the surface, never as a hole or a burn in it.
constexpr float kDarkest = 0.3f;
// A part inside something no larger than this (a bolt in a flange, a nut in a table top) throws no patch of
// its own: the thing around it does.
constexpr float kLargestHolder = 2.5f;
// Something wider than this across, such as a deck, a tray or a floor, is what others stand on: it throws no
// patch, since one of its size, under it and round it, would darken all that it holds up.
constexpr float kWidestCaster = 2.5f;
// A hollow thing less deep than this, such as a gasket, takes no patch in its hole, but leaves one below it.
constexpr float kShallowest = 0.1f;

bool Contains(const Bounds& box, Vec3 point) {
    return glm::all(glm::greaterThanEqual(point, box.min)) && glm::all(glm::lessThanEqual(point, box.max));
}

float Volume(const Bounds& box) {
    const Vec3 size = box.Size();
    return size.x * size.y * size.z;
}

bool IsPartOfAnother(const Solid& solid, const std::vector<Solid>& solids) {
    const Vec3 middle = solid.bounds.Center();
    return std::ranges::any_of(solids, [&](const Solid& other) {
        const Vec3 size = other.bounds.Size();
        return &other != &solid && Contains(other.bounds, middle) &&
               Volume(other.bounds) > Volume(solid.bounds) &&
               std::max({size.x, size.y, size.z}) <= kLargestHolder;
    });
}

// The top of `solid` at the point (x, z) of `point`, in the world: none outside its plan or where one looks
// down through it.
std::optional<float> TopAt(const Solid& solid, Vec3 point) {
    const Bounds& bounds = solid.bounds;
    if (point.x < bounds.min.x || point.x > bounds.max.x || point.z < bounds.min.z ||
        point.z > bounds.max.z) {
        return std::nullopt;
    }
    if (!solid.footprint) return bounds.max.y;
    // Only a thing that stands upright has its own plan as the world's.
    const Vec3 up = glm::normalize(Vec3{solid.model[1]});
    const Vec3 side = glm::normalize(Vec3{solid.model[0]});
    if (up.y < 0.999f || std::abs(side.y) > 0.001f) return bounds.max.y;
    const Vec3 local = Vec3{glm::inverse(solid.model) * Vec4{point, 1}};
    const std::optional<float> top = solid.footprint->TopAt(local.x, local.z);
    if (!top) return std::nullopt;
    return std::min((solid.model * Vec4{local.x, *top, local.z, 1}).y, bounds.max.y);
}

}  // namespace

Footprint::Footprint(const Mesh& mesh) : bounds_{mesh.GetBounds()} {
    if (bounds_.IsEmpty()) return;
    const Vec3 size = bounds_.Size();
    cell_ = std::max({size.x, size.z, 1e-4f}) / kCells;
    columns_ = std::max(1, static_cast<int>(std::ceil(size.x / cell_)));
    rows_ = std::max(1, static_cast<int>(std::ceil(size.z / cell_)));
    tops_.assign(static_cast<size_t>(columns_) * rows_, -std::numeric_limits<float>::infinity());
    const auto column = [&](float x) {
        return std::clamp(static_cast<int>((x - bounds_.min.x) / cell_), 0, columns_ - 1);
    };
    const auto row = [&](float z) {
        return std::clamp(static_cast<int>((z - bounds_.min.z) / cell_), 0, rows_ - 1);
    };
    const auto raise = [&](int x, int z, float height) {
        float& top = tops_[static_cast<size_t>(z) * columns_ + x];
        top = std::max(top, height);
    };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
                   c = mesh.positions[mesh.indices[i + 2]];
        // Along the edges, so that walls and narrow rims, which cover no cell's middle, are there too.
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
            const int steps =
                1 + static_cast<int>(2 * glm::length(Vec2{to.x - from.x, to.z - from.z}) / cell_);
            for (int step = 0; step <= steps; ++step) {
                const Vec3 at = glm::mix(from, to, static_cast<float>(step) / steps);
                raise(column(at.x), row(at.z), at.y);
            }
        }
        // And the cells whose middles the triangle covers, at its height there.
        const float area = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
        if (std::abs(area) < 1e-12f) continue;
        const int x0 = column(std::min({a.x, b.x, c.x})), x1 = column(std::max({a.x, b.x, c.x}));
        const int z0 = row(std::min({a.z, b.z, c.z})), z1 = row(std::max({a.z, b.z, c.z}));
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                const float px = bounds_.min.x + (x + 0.5f) * cell_, pz = bounds_.min.z + (z + 0.5f) * cell_;
                const float u = ((b.x - px) * (c.z - pz) - (c.x - px) * (b.z - pz)) / area;
                const float v = ((c.x - px) * (a.z - pz) - (a.x - px) * (c.z - pz)) / area;
                const float w = 1 - u - v;
                if (u < 0 || v < 0 || w < 0) continue;
                raise(x, z, u * a.y + v * b.y + w * c.y);
            }
        }
    }
}

std::optional<float> Footprint::TopAt(float x, float z) const {
    if (tops_.empty()) return std::nullopt;
    const int column = static_cast<int>(std::floor((x - bounds_.min.x) / cell_));
    const int row = static_cast<int>(std::floor((z - bounds_.min.z) / cell_));
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return std::nullopt;
    const float top = tops_[static_cast<size_t>(row) * columns_ + column];
    if (std::isinf(top)) return std::nullopt;
    return top;
}

std::vector<ShadowDisc> GroundShadows(const std::vector<Solid>& solids) {
    std::vector<ShadowDisc> discs;
    for (const Solid& solid : solids) {
        if (!solid.castsShadow || IsPartOfAnother(solid, solids)) continue;
        const Bounds& caster = solid.bounds;
        if (std::max(caster.Size().x, caster.Size().z) > kWidestCaster) continue;
        const Vec3 middle = caster.Center();
        // A can or a ring, hollow in the middle, would throw a whole disc that darkens what one sees through
        // it; its thin walls throw none worth drawing.
        if (!TopAt(solid, middle)) continue;
        // What it stands on is below its middle, though it may sink into it a little. A hollow thing below,
        // such as a can or a ring, is looked through, and the rim of the highest is kept.
        float floor = -1e30f, rim = -1e30f;
        for (const Solid& other : solids) {
            if (&other == &solid || other.bounds.max.y > middle.y) continue;
            const bool across = middle.x >= other.bounds.min.x && middle.x <= other.bounds.max.x &&
                                middle.z >= other.bounds.min.z && middle.z <= other.bounds.max.z;
            if (const std::optional<float> top = TopAt(other, middle)) {
                floor = std::max(floor, *top);
            } else if (across) {
                rim = std::max(rim, other.bounds.max.y);
            }
        }
        // Down a hole the patch would show only as a smear seen through it; a flat ring is no hole.
        if (rim > floor + kShallowest) continue;
        const float height = std::max(caster.min.y - floor, 0.0f);
        if (height > kReach) continue;
        const Vec2 half = Vec2{caster.Size().x, caster.Size().z} * 0.5f;
        discs.push_back({.center = {middle.x, floor, middle.z},
                         .halfSize = half * 1.5f + 0.05f + height * 0.2f,
                         .darkness = kDarkest * (1 - height / kReach) * (1 - height / kReach)});
    }
    return discs;
}

}  // namespace tavik
