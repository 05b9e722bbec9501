#include "Engine/Devices/GroundShadows.h"

#include <algorithm>

namespace tavik {
namespace {

// How far above a surface an object still throws a patch onto it, in metres.
constexpr float kReach = 2.5f;
constexpr float kDarkest = 0.75f;
// Lets an object that rests on a surface, or sinks into it a little, still find it below.
constexpr float kTolerance = 0.02f;

}  // namespace

std::vector<ShadowDisc> GroundShadows(const std::vector<Solid>& solids) {
    std::vector<ShadowDisc> discs;
    for (const Solid& solid : solids) {
        if (!solid.castsShadow) continue;
        const Bounds& caster = solid.bounds;
        const Vec3 middle = caster.Center();
        const float bottom = caster.min.y;
        float floor = -1e30f;
        for (const Solid& other : solids) {
            const Bounds& receiver = other.bounds;
            if (&other == &solid || receiver.max.y > bottom + kTolerance) continue;
            if (middle.x < receiver.min.x || middle.x > receiver.max.x || middle.z < receiver.min.z ||
                middle.z > receiver.max.z) {
                continue;
            }
            floor = std::max(floor, receiver.max.y);
        }
        const float height = std::max(bottom - floor, 0.0f);
        if (height > kReach) continue;
        const Vec2 half = Vec2{caster.Size().x, caster.Size().z} * 0.5f;
        discs.push_back({.center = {middle.x, floor, middle.z},
                         .halfSize = half * 1.5f + 0.05f + height * 0.2f,
                         .darkness = kDarkest * (1 - height / kReach)});
    }
    return discs;
}

}  // namespace tavik
