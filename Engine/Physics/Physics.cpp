/*
 * Answers rays and overlaps from the sensing world, which holds the triggers as well as the
 * solids. Each query first brings that world up to date with the objects, then lets Bullet gather
 * hits through a callback that applies the layers and the trigger setting. The results do not
 * change what the hooks report, since nothing is added to the world.
 */
#include "Engine/Physics/PhysicsWorld.h"

namespace tavik {

LayerMask LayerMask::Only(std::initializer_list<int> layers) {
    LayerMask mask{0};
    // Layers 0 and 3 give the bits 1 and 8, so 9. The one is 64 bits wide because a plain int
    // could not be shifted to the upper layers.
    for (int layer : layers) mask.bits |= uint64_t{1} << layer;
    return mask;
}

namespace physics {

namespace {

// The one filter for rays and overlaps: the layer must be in the mask, and a trigger counts only
// when the query asks for it.
bool Considers(const physics::Query& query, const btCollisionObject* object) {
    const auto* collider = static_cast<const Collider*>(object->getUserPointer());
    return collider && query.layers.Has(collider->layer) && (query.hitTriggers || !collider->isTrigger);
}

struct AllHits : btCollisionWorld::RayResultCallback {
    AllHits(const Query& query, Vec3 from, Vec3 to) : query{query}, from{from}, to{to} {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Stands in for Bullet's own test of groups and masks, so fixed and moving colliders are
        // both found.
        return Considers(query, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        // Bullet gives some normals in the object's own space; those are turned into the world
        // here.
        const Vec3 normal =
            FromBullet(normalInWorldSpace ? result.m_hitNormalLocal
                                          : object->getWorldTransform().getBasis() * result.m_hitNormalLocal);
        const float fraction = result.m_hitFraction;
        // The fraction is of the whole ray: 0.002 of a ray 1000 long is a hit at distance 2.
        hits.push_back({static_cast<Collider*>(object->getUserPointer()), Lerp(from, to, fraction),
                        Normalized(normal), glm::distance(from, to) * fraction});
        m_collisionObject = object;
        // Keeps the whole length, so that every hit along it is found.
        return m_closestHitFraction;
    }

    // Held by reference, so the query must outlive the callback; here both last for one call.
    const Query& query;
    Vec3 from, to;
    std::vector<RaycastHit> hits;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    explicit Overlaps(const Query& query) : query{query} {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Considers(query, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper* other, int, int) override {
        // Bullet also reports points where the shapes are merely near each other. A positive
        // distance is a gap, so it is no overlap.
        if (point.getDistance() > 0) return 0;
        auto* collider = static_cast<Collider*>(other->getCollisionObject()->getUserPointer());
        // Two shapes can meet in several points, and the collider is listed once.
        if (!std::ranges::count(found, collider)) found.push_back(collider);
        return 0;
    }

    const Query& query;
    std::vector<Collider*> found;
};

std::vector<Ref<Collider>> Overlap(btCollisionShape& shape, const Pose& pose, const Query& query) {
    PhysicsWorld& world = PhysicsWorld::Get();
    // Without this, an object that code has moved since the last step would be found at its old
    // place.
    world.PlaceSensed();
    // The probe is never added to the world, so it causes no pairs and can live on the stack with
    // its shape.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBullet(pose));
    Overlaps overlaps{query};
    world.Sensing().contactTest(&probe, overlaps);
    return {overlaps.found.begin(), overlaps.found.end()};
}

}  // namespace

std::vector<RaycastHit> RaycastAll(const Ray& ray, const Query& query) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.PlaceSensed();
    // Normalized, so that `maxDistance` is a length in the world whatever the length of
    // `direction`.
    const Vec3 to = ray.origin + Normalized(ray.direction) * query.maxDistance;
    AllHits hits{query, ray.origin, to};
    world.Sensing().rayTest(ToBullet(ray.origin), ToBullet(to), hits);
    // Bullet reports hits in the order in which it visits the objects, not by distance; `Raycast`
    // relies on this sort to take the front one.
    std::ranges::sort(hits.hits, {}, &RaycastHit::distance);
    return hits.hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, const Query& query) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, query);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, const Query& query) {
    btSphereShape sphere{radius};
    return Overlap(sphere, {center, kNoRotation}, query);
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, const Query& query) {
    btBoxShape box{ToBullet(halfExtents)};
    return Overlap(box, {center, rotation}, query);
}

// Remakes every collider, so it belongs in the setup of a scene more than in each frame.
void IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::Get().IgnoreLayers(a, b, ignore);
}

}  // namespace physics

}  // namespace tavik
