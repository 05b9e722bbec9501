#pragma once

// The physics' own side, behind the components: only Engine/Physics includes this.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <set>

#include "Engine/Core/ClassWide.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"

namespace tavik {

/// A live collider's shape, and its place in the world of queries and pairs.
struct PhysicsBody {
    std::unique_ptr<btCollisionShape> shape;
    /// Where the shape is, for rays, overlaps and pairs.
    btCollisionObject sensed;
    /// Of a solid collider that moves with no body: its place in the simulation.
    std::unique_ptr<btCollisionObject> fixed;
    Rigidbody* owner = nullptr;
    unsigned placedVersion = ~0u;
    Vec3 shapedScale{0};
};

/// A live body: its place in the simulation, made of the solid colliders that move with it.
struct SimulatedBody {
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<Collider*> parts;
    /// The pose that this body last gave its object, to tell when code has moved it.
    unsigned writtenVersion = ~0u;
    bool rebuild = true;
    Vec3 pendingForce{0};
};

/// The world's physics: a simulation of bodies, and beside it a world of every collider that rays, overlaps
/// and the trigger and collision hooks look at.
class PhysicsWorld : public System {
public:
    static PhysicsWorld& Get() { return PerWorld<PhysicsWorld>(); }

    PhysicsWorld();
    ~PhysicsWorld() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Reshape(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    SimulatedBody* Simulated(const Rigidbody& body);

    void PhysicsStep() override;

    btCollisionWorld& Sensing() { return *sensing_; }
    /// Makes sure that the queries see every collider where its object is now.
    void PlaceSensed();
    bool LayersMeet(int a, int b) const { return !(ignored_[a] >> b & 1); }
    void IgnoreLayers(int a, int b, bool ignore);

private:
    /// The one made first is `a`. Pairs, and bodies, are kept in the order of their making, so that their
    /// hooks are called, and bodies handed to the simulation, in the same order in every run.
    struct Pair {
        Collider* a;
        Collider* b;
        bool operator<(const Pair& other) const;
    };
    struct MadeFirst {
        bool operator()(const Component* a, const Component* b) const { return a->Serial() < b->Serial(); }
    };
    struct Contact {
        Vec3 point{0};
        Vec3 normal{0};
        float speed = 0;
    };

    void Build(Collider& collider);
    void Rebuild(Rigidbody& body, SimulatedBody& simulated);
    void PlaceFixed();
    void TakeKinematicPoses();
    void WriteBackPoses();
    void Notify();
    void Detach(Collider& collider, bool silence);
    void Release(Collider& collider, bool silence);
    Rigidbody* OwnerOf(Collider& collider) const;

    /// Bullet's pools would otherwise take a few megabytes each, written through when the world is made.
    static btDefaultCollisionConstructionInfo SmallPools();

    btDefaultCollisionConfiguration configuration_{SmallPools()};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;

    btDefaultCollisionConfiguration sensingConfiguration_{SmallPools()};
    btCollisionDispatcher sensingDispatcher_{&sensingConfiguration_};
    btDbvtBroadphase sensingBroadphase_;
    std::unique_ptr<btCollisionWorld> sensing_;
    std::unique_ptr<btOverlapFilterCallback> filter_;

    std::vector<Collider*> colliders_;
    std::map<Rigidbody*, SimulatedBody, MadeFirst> bodies_;
    std::map<Pair, Contact> touching_;
    std::array<uint64_t, 64> ignored_{};
};

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat FromBullet(const btQuaternion& q) {
    return Quat{q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBullet(const Pose& pose) {
    return btTransform{ToBullet(pose.rotation), ToBullet(pose.position)};
}
inline Pose FromBullet(const btTransform& transform) {
    return {FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())};
}

}  // namespace tavik
