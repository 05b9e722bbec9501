#pragma once

#include <optional>

#include "Engine/Physics/Collider.h"

namespace tavik {

/// The layers that a query or a pair considers: all of them unless narrowed.
struct LayerMask {
    uint64_t bits = ~uint64_t{0};

    static LayerMask Only(std::initializer_list<int> layers);
    LayerMask Without(int layer) const { return {bits & ~(uint64_t{1} << layer)}; }
    bool Has(int layer) const { return bits >> layer & 1; }
};

struct Ray {
    Vec3 origin{0};
    /// Need not be of unit length.
    Vec3 direction{0, 0, 1};
};

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// What met in a collision: the other collider, where, and how hard.
struct Collision {
    Ref<Collider> collider;
    /// Of this object's collider.
    Ref<Collider> own;
    Vec3 point{0};
    Vec3 normal{0};
    /// The speed at which they met, along the normal.
    float speed = 0;
};

/// Questions to the current world's physics.
namespace physics {

inline constexpr float kGravity = 9.81f;

struct Query {
    float maxDistance = 1000;
    LayerMask layers;
    bool hitTriggers = false;
};

std::optional<RaycastHit> Raycast(const Ray& ray, const Query& query = {});
/// Every hit along the ray, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, const Query& query = {});
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, const Query& query = {});
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, const Query& query = {});

/// Whether colliders of these two layers meet at all.
void IgnoreLayerCollision(int a, int b, bool ignore = true);

}  // namespace physics

}  // namespace tavik
