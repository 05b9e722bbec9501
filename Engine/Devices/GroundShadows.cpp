#include "Engine/Devices/GroundShadows.h"

#include <algorithm>
#include <glm/vector_relational.hpp>

namespace tavik {
namespace {

// How far above a surface an object still throws a patch onto it, in metres.
constexpr float kReach = 2.5f;
constexpr float kDarkest = 0.6f;
// A part inside something no larger than this (a bolt in a flange, a nut in a table top) throws no patch of
// its own: the thing around it does.
constexpr float kLargestHolder = 2.5f;
// Something wider than this across, such as a deck, a tray or a floor, is what others stand on: it throws no
// patch, since one of its size, under it and round it, would darken all that it holds up.
constexpr float kWidestCaster = 2.5f;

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

}  // namespace

std::vector<ShadowDisc> GroundShadows(const std::vector<Solid>& solids) {
    std::vector<ShadowDisc> discs;
    for (const Solid& solid : solids) {
        if (!solid.castsShadow || IsPartOfAnother(solid, solids)) continue;
        const Bounds& caster = solid.bounds;
        if (std::max(caster.Size().x, caster.Size().z) > kWidestCaster) continue;
        const Vec3 middle = caster.Center();
        // What it stands on is below its middle, though it may sink into it a little.
        float floor = -1e30f;
        for (const Solid& other : solids) {
            const Bounds& receiver = other.bounds;
            if (&other == &solid || receiver.max.y > middle.y) continue;
            if (middle.x < receiver.min.x || middle.x > receiver.max.x || middle.z < receiver.min.z ||
                middle.z > receiver.max.z) {
                continue;
            }
            floor = std::max(floor, receiver.max.y);
        }
        const float height = std::max(caster.min.y - floor, 0.0f);
        if (height > kReach) continue;
        const Vec2 half = Vec2{caster.Size().x, caster.Size().z} * 0.5f;
        discs.push_back({.center = {middle.x, floor, middle.z},
                         .halfSize = half * 1.5f + 0.05f + height * 0.2f,
                         .darkness = kDarkest * (1 - height / kReach)});
    }
    return discs;
}

}  // namespace tavik
