/*
 * Runs two Bullet worlds over the same colliders. The sensing world holds every collider, triggers
 * too, and serves queries and the search for touching pairs; the dynamics world holds the fixed
 * solids and one compound per rigidbody, and does the moving. A step places the colliders, takes
 * in what code has moved, simulates, writes the poses back, places the colliders again and only
 * then calls the hooks. Placement versions, stored after each transfer, tell a move made by code
 * from one that the physics made itself.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {

namespace {

// Collision groups: fixed colliders and fixed triggers meet only what moves with a body, so that a hall full
// of walls costs nothing.
constexpr int kFixed = 1;
constexpr int kMoving = 2;
constexpr int kAll = kFixed | kMoving;

// A shape never gets thinner than this, so that a collapsed piece stays a valid shape.
constexpr float kThinnest = 1e-4f;
// Solids that are this close count as touching.
constexpr float kTouching = 0.005f;
// The skin around a convex hull's points.
constexpr float kHullMargin = 0.001f;

// Gives null for a rigidbody's compound, whose pointer `Rebuild` clears; `Build` sets it for
// single colliders.
Collider* ColliderOf(const btCollisionObject* object) {
    return static_cast<Collider*>(object->getUserPointer());
}

Vec3 AbsoluteScale(const Object& object) {
    // A mirrored scale of -2 counts as 2, and a scale of 0 as `kThinnest`.
    return glm::max(glm::abs(object.WorldScale()), Vec3{kThinnest});
}

Pose ColliderPose(const Collider& collider) {
    // The pose carries no scale: the centre is already scaled by `ToWorld`, and the shapes are
    // built at their scaled size.
    const Object& object = collider.GetObject();
    return {object.ToWorld(collider.center), object.Rotation()};
}

/// Leaves out pairs of layers that are told to ignore each other, as well as the groups' own rule.
struct LayerFilter : btOverlapFilterCallback {
    explicit LayerFilter(const PhysicsWorld& physics) : physics{physics} {}

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // Both sides must accept each other. Two fixed colliders fail, as group 1 is not in mask
        // 2; a moving one, with group 2 and mask 3, passes with either kind. Bullet skips its own
        // group test once a filter is set, so it has to be made here.
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        const auto* first = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* second = static_cast<const btCollisionObject*>(b->m_clientObject);
        const Collider* one = first ? ColliderOf(first) : nullptr;
        const Collider* other = second ? ColliderOf(second) : nullptr;
        if (!one || !other) return true;
        // Colliders of one body do not sense each other; otherwise overlapping parts of a piece
        // would keep calling its own hooks.
        if (one->body && other->body && one->body->owner && one->body->owner == other->body->owner)
            return false;
        return physics.LayersMeet(one->layer, other->layer);
    }

    const PhysicsWorld& physics;
};

std::unique_ptr<btCollisionShape> MakeShape(const Collider& collider) {
    const Vec3 scale = AbsoluteScale(collider.GetObject());
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        // Bullet takes half sizes: a size of 1 at scale 2 becomes 1.
        return std::make_unique<btBoxShape>(ToBullet(glm::max(box->size * scale * 0.5f, Vec3{kThinnest})));
    }
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        // A sphere stays round under an uneven scale and takes the largest axis: radius 0.5 at
        // scale (1, 3, 2) becomes 1.5. `Collider::ClosestPoint` follows the same rule, and the two
        // must stay alike.
        const float largest = std::max({scale.x, scale.y, scale.z});
        return std::make_unique<btSphereShape>(std::max(sphere->radius * largest, kThinnest));
    }
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        const int axis = static_cast<int>(capsule->direction);
        float across = 0;
        for (int i = 0; i < 3; ++i) {
            if (i != axis) across = std::max(across, scale[i]);
        }
        const float radius = std::max(capsule->radius * across, kThinnest);
        // Bullet wants the height without the rounded ends: height 2 and radius 0.5 leave 1. When
        // the ends use up the height, 0 is left and the capsule becomes a sphere.
        const float straight = std::max(capsule->height * scale[axis] - 2 * radius, 0.0f);
        if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
        if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
        return std::make_unique<btCapsuleShape>(radius, straight);
    }
    const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider);
    const Mesh* mesh = meshCollider ? meshCollider->GetMesh() : nullptr;
    // An empty shape touches nothing, but lets a collider without a model be added, placed and
    // removed like the others.
    if (!mesh || mesh->indices.empty()) return std::make_unique<btEmptyShape>();
    // Bullet's triangle mesh shape cannot move, so a mesh under a body becomes a hull even when it
    // is not marked convex.
    if (meshCollider->convex || meshCollider->AttachedRigidbody()) {
        auto hull = std::make_unique<btConvexHullShape>();
        for (Vec3 position : mesh->positions) hull->addPoint(ToBullet(position * scale), false);
        // A hull's margin lies around its points, and the usual 4 cm would make a small piece far bigger
        // than it looks; a thin skin keeps it the model's size.
        hull->setMargin(kHullMargin);
        // Needed because the points were added with `false`, which puts off the recalculation of
        // the box until all are in.
        hull->recalcLocalAabb();
        hull->optimizeConvexHull();
        return hull;
    }
    // The triangles are copied, since the mesh may change or go while the shape lives.
    auto triangles = new btTriangleMesh();
    // Indices left over after the last full triangle are ignored: 7 indices make two triangles.
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        triangles->addTriangle(ToBullet(mesh->positions[mesh->indices[i]] * scale),
                               ToBullet(mesh->positions[mesh->indices[i + 1]] * scale),
                               ToBullet(mesh->positions[mesh->indices[i + 2]] * scale));
    }
    // Bullet's mesh shape does not own its triangles, so this one deletes them when it goes.
    struct OwningMeshShape : btBvhTriangleMeshShape {
        explicit OwningMeshShape(btTriangleMesh* triangles) : btBvhTriangleMeshShape{triangles, true} {}
        ~OwningMeshShape() override { delete m_meshInterface; }
    };
    return std::make_unique<OwningMeshShape>(triangles);
}

}  // namespace

bool PhysicsWorld::Pair::operator<(const Pair& other) const {
    // Orders by serial and not by address. `Notify` puts the lower serial in `a`, so that two
    // colliders have one key whichever way round Bullet reports them.
    return std::pair{a->Serial(), b->Serial()} < std::pair{other.a->Serial(), other.b->Serial()};
}

btDefaultCollisionConstructionInfo PhysicsWorld::SmallPools() {
    // More pieces than a training holds touching at once; past them, Bullet takes what it needs from the
    // heap.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = 256;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

PhysicsWorld::PhysicsWorld() {
    dynamics_ =
        std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &configuration_);
    dynamics_->setGravity({0, -physics::kGravity, 0});
    sensing_ =
        std::make_unique<btCollisionWorld>(&sensingDispatcher_, &sensingBroadphase_, &sensingConfiguration_);
    filter_ = std::make_unique<LayerFilter>(*this);
    // The pair caches keep a bare pointer to the filter, so it must last as long as they use it.
    sensing_->getPairCache()->setOverlapFilterCallback(filter_.get());
    dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Goes through a copy, because `Remove` erases from `colliders_`.
    for (Collider* collider : std::vector{colliders_}) Remove(*collider);
    for (auto& [body, simulated] : bodies_) {
        if (simulated.rigid) dynamics_->removeRigidBody(simulated.rigid.get());
    }
}

Rigidbody* PhysicsWorld::OwnerOf(Collider& collider) const {
    // An enabled body that is not live does not count, and its colliders are then built as fixed
    // ones.
    const Ref<Rigidbody> owner = collider.AttachedRigidbody();
    return owner && owner->IsLive() ? owner.Get() : nullptr;
}

void PhysicsWorld::Add(Collider& collider) {
    // `collider.body` marks that the collider is in the physics, so adding it twice does nothing.
    // It is allocated here and deleted in `Remove`.
    if (collider.body) return;
    collider.body = new PhysicsBody;
    colliders_.push_back(&collider);
    Build(collider);
}

void PhysicsWorld::Build(Collider& collider) {
    PhysicsBody& body = *collider.body;
    body.shape = MakeShape(collider);
    body.shapedScale = AbsoluteScale(collider.GetObject());
    body.owner = OwnerOf(collider);
    body.sensed.setCollisionShape(body.shape.get());
    body.sensed.setUserPointer(&collider);
    body.sensed.setWorldTransform(ToBullet(ColliderPose(collider)));
    // `PlaceSensed` passes over this collider until its object's version moves on from here.
    body.placedVersion = collider.GetObject().PlacementVersion();
    const int group = body.owner ? kMoving : kFixed;
    sensing_->addCollisionObject(&body.sensed, group, body.owner ? kAll : kMoving);
    // A solid goes into the dynamics world by one of two ways: as a part of its body's compound,
    // or as a fixed object of its own. A trigger goes in by neither, so nothing bumps into it.
    if (body.owner) {
        // Only marks the body, so that several colliders added together cost one rebuild. The
        // entry is created here if the collider comes before its rigidbody.
        bodies_[body.owner].rebuild = true;
    } else if (!collider.isTrigger) {
        body.fixed = std::make_unique<btCollisionObject>();
        body.fixed->setCollisionShape(body.shape.get());
        body.fixed->setUserPointer(&collider);
        body.fixed->setFriction(collider.friction);
        body.fixed->setRestitution(collider.bounciness);
        body.fixed->setWorldTransform(body.sensed.getWorldTransform());
        dynamics_->addCollisionObject(body.fixed.get(), kFixed, kMoving);
    }
}

void PhysicsWorld::Detach(Collider& collider, bool silence) {
    PhysicsBody& body = *collider.body;
    // Bullet holds bare pointers to these objects, so they leave both worlds before their memory
    // or shape goes.
    sensing_->removeCollisionObject(&body.sensed);
    if (body.fixed) dynamics_->removeCollisionObject(body.fixed.get());
    body.fixed.reset();
    // Silenced at once: its pairs end without an exit. A collider that is only made anew, as when its body
    // turns kinematic, keeps its pairs, so that what it touches does not seem to come in again.
    if (!silence) return;
    std::erase_if(touching_, [&](const auto& entry) {
        return entry.first.a == &collider || entry.first.b == &collider;
    });
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!collider.body) return;
    // Must come before the delete, as it takes the collider out of both worlds, its body's
    // compound and `touching_`.
    Release(collider, true);
    std::erase(colliders_, &collider);
    delete std::exchange(collider.body, nullptr);
}

void PhysicsWorld::Reshape(Collider& collider) {
    if (!collider.body) return;
    // Pairs are kept, so a collider that touches the same things afterwards gets a stay and not a
    // second enter.
    Release(collider, false);
    Build(collider);
}

void PhysicsWorld::Release(Collider& collider, bool silence) {
    Detach(collider, silence);
    // Its body is made again at once, since the old one still holds the shape that is about to go.
    if (Rigidbody* owner = std::exchange(collider.body->owner, nullptr)) {
        // The owner is already cleared at this point, so `Rebuild` leaves this collider out of the
        // new compound. A body that was never built holds no shape and needs nothing.
        const auto found = bodies_.find(owner);
        if (found != bodies_.end() && found->second.rigid) Rebuild(*owner, found->second);
    }
    // Last, when neither world nor the body's compound refers to the shape any more.
    collider.body->shape.reset();
}

void PhysicsWorld::Add(Rigidbody& body) {
    bodies_[&body].rebuild = true;
    // Colliders that were fixed until now move with this body from here on.
    for (Collider* collider : std::vector{colliders_}) {
        // This also catches a collider that had another owner: a body added between a collider and
        // a body further up takes the collider over.
        if (OwnerOf(*collider) != collider->body->owner) Reshape(*collider);
    }
}

void PhysicsWorld::Remove(Rigidbody& body) {
    const auto found = bodies_.find(&body);
    if (found == bodies_.end()) return;
    if (found->second.rigid) dynamics_->removeRigidBody(found->second.rigid.get());
    // Erased before the loop, so that `Release` finds no entry and does not rebuild a body that is
    // leaving. The body must no longer count as live by now, or `OwnerOf` would give it back and
    // `Build` would make a new entry.
    bodies_.erase(found);
    for (Collider* collider : std::vector{colliders_}) {
        if (collider->body->owner == &body) Reshape(*collider);
    }
}

SimulatedBody* PhysicsWorld::Simulated(const Rigidbody& body) {
    const auto found = bodies_.find(const_cast<Rigidbody*>(&body));
    if (found == bodies_.end()) return nullptr;
    // A marked body is built on demand, so the caller gets one that has its present colliders. A
    // body that was never added gives null.
    if (found->second.rebuild) Rebuild(*found->first, found->second);
    return &found->second;
}

void PhysicsWorld::Rebuild(Rigidbody& body, SimulatedBody& simulated) {
    // Speed and spin are carried over to the new body, so that a free piece keeps flying when a
    // collider is added or removed. A first build starts at rest.
    btVector3 velocity{0, 0, 0}, spin{0, 0, 0};
    if (simulated.rigid) {
        velocity = simulated.rigid->getLinearVelocity();
        spin = simulated.rigid->getAngularVelocity();
        dynamics_->removeRigidBody(simulated.rigid.get());
    }
    simulated.rebuild = false;
    simulated.parts.clear();
    simulated.compound = std::make_unique<btCompoundShape>();
    const Pose pose = body.GetObject().GetPose();
    // Parts are placed relative to the body's object, whose origin Bullet takes as the centre of
    // mass.
    const Pose inverse = pose.Inverse();
    for (Collider* collider : colliders_) {
        if (collider->body->owner != &body || collider->isTrigger) continue;
        simulated.compound->addChildShape(ToBullet(inverse * ColliderPose(*collider)),
                                          collider->body->shape.get());
        simulated.parts.push_back(collider);
    }
    // Bullet reads a mass of 0 as a body that forces do not move, which suits a kinematic one. A
    // free one gets at least 0.001, so that a mass of 0 in the field does not freeze it.
    const float mass = body.isKinematic ? 0.0f : std::max(body.mass, 1e-3f);
    btVector3 inertia{0, 0, 0};
    if (mass > 0) {
        if (simulated.parts.empty()) {
            // Without parts there is no shape to compute from, and an inertia of 0 would keep the
            // body from turning at all. A mass of 2 gives 0.02 about each axis.
            inertia = btVector3{1, 1, 1} * mass * 0.01f;
        } else {
            simulated.compound->calculateLocalInertia(mass, inertia);
        }
    }
    btRigidBody::btRigidBodyConstructionInfo info{mass, nullptr, simulated.compound.get(), inertia};
    info.m_startWorldTransform = ToBullet(pose);
    info.m_linearDamping = std::clamp(body.drag, 0.0f, 1.0f);
    info.m_angularDamping = std::clamp(body.angularDrag, 0.0f, 1.0f);
    if (!simulated.parts.empty()) {
        // A Bullet body has one friction and one bounciness, so the first solid collider in
        // `colliders_` decides for the whole body.
        info.m_friction = simulated.parts.front()->friction;
        info.m_restitution = simulated.parts.front()->bounciness;
    }
    simulated.rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& rigid = *simulated.rigid;
    if (body.isKinematic) {
        rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body is moved from outside and must stay awake for Bullet to follow it.
        rigid.setActivationState(DISABLE_DEACTIVATION);
    } else {
        rigid.setLinearVelocity(velocity);
        rigid.setAngularVelocity(spin);
    }
    if (body.freezeRotation) rigid.setAngularFactor(0);
    // `LayerFilter` casts this pointer to a `Collider`, so a body must leave it null.
    rigid.setUserPointer(nullptr);
    dynamics_->addRigidBody(&rigid, kMoving, kAll);
    // Set after the body is added, because adding it to the world overwrites its gravity with the
    // world's.
    rigid.setGravity(body.useGravity && !body.isKinematic ? btVector3{0, -physics::kGravity, 0}
                                                          : btVector3{0, 0, 0});
    // The body starts at the object's pose, which `TakeKinematicPoses` must not take for a new
    // move.
    simulated.writtenVersion = body.GetObject().PlacementVersion();
}

void PhysicsWorld::PlaceSensed() {
    for (Collider* collider : colliders_) {
        PhysicsBody& body = *collider->body;
        const Object& object = collider->GetObject();
        if (object.PlacementVersion() == body.placedVersion) continue;
        // The scale is built into the shape, so a new scale needs a new shape. `Reshape` also
        // places it and stores the version, which is why the rest is skipped.
        if (glm::distance(AbsoluteScale(object), body.shapedScale) > 1e-5f) {
            Reshape(*collider);
            continue;
        }
        body.placedVersion = object.PlacementVersion();
        body.sensed.setWorldTransform(ToBullet(ColliderPose(*collider)));
        // Rays and overlaps search by these boxes, and a query can come between steps, so they are
        // updated along with the pose.
        sensing_->updateSingleAabb(&body.sensed);
        if (body.fixed) {
            body.fixed->setWorldTransform(body.sensed.getWorldTransform());
            dynamics_->updateSingleAabb(body.fixed.get());
        }
    }
}

void PhysicsWorld::TakeKinematicPoses() {
    for (auto& [body, simulated] : bodies_) {
        // After this loop each entry has a rigid body, which the rest of the step relies on.
        if (simulated.rebuild || !simulated.rigid) Rebuild(*body, simulated);
        btRigidBody& rigid = *simulated.rigid;
        const Object& object = body->GetObject();
        // Nobody but the physics has moved the object since the last transfer, so the simulation's
        // own pose stands.
        if (object.PlacementVersion() == simulated.writtenVersion) continue;
        // Code has put the body somewhere: a kinematic one goes there smoothly, a free one jumps.
        const btTransform pose = ToBullet(object.GetPose());
        if (body->isKinematic) {
            // The simulation takes its velocity from where it was to where it is now.
            rigid.setWorldTransform(pose);
        } else {
            rigid.setWorldTransform(pose);
            // Moves the pose that Bullet interpolates from as well, so that the jump is not taken
            // for motion.
            rigid.setInterpolationWorldTransform(pose);
            // A sleeping body would otherwise hang where it was put, even in mid-air.
            rigid.activate(true);
        }
        simulated.writtenVersion = object.PlacementVersion();
    }
}

void PhysicsWorld::WriteBackPoses() {
    for (auto& [body, simulated] : bodies_) {
        btRigidBody& rigid = *simulated.rigid;
        if (body->isKinematic) {
            // The pose of a kinematic body belongs to code and is not written back. Its speed is
            // cleared, so a body that is remade as a free one starts from rest unless it is given
            // a speed.
            rigid.setLinearVelocity({0, 0, 0});
            rigid.setAngularVelocity({0, 0, 0});
            continue;
        }
        // A sleeping body has not moved. Not writing it leaves its version alone, so its colliders
        // need no placing either.
        if (!rigid.isActive()) continue;
        Object& object = body->GetObject();
        object.SetPose(FromBullet(rigid.getWorldTransform()));
        // Stored after `SetPose`, which is what moves the version on; otherwise the next step
        // would take this pose for a move by code and wake the body.
        simulated.writtenVersion = object.PlacementVersion();
    }
}

void PhysicsWorld::PhysicsStep() {
    // Comes before `TakeKinematicPoses`, since a changed scale marks the body here and it is
    // rebuilt there, in time for this step.
    PlaceSensed();
    TakeKinematicPoses();
    for (auto& [body, simulated] : bodies_) {
        if (simulated.pendingForce != Vec3{0}) {
            simulated.rigid->activate(true);
            // The exchange empties the force, so it acts for one step and has to be asked for
            // again. The body is woken first, as a sleeping one would not move.
            simulated.rigid->applyCentralForce(ToBullet(std::exchange(simulated.pendingForce, Vec3{0})));
        }
    }
    // With 0 substeps Bullet makes one step of exactly this length and does not divide or save up
    // time.
    dynamics_->stepSimulation(static_cast<btScalar>(kPhysicsStep.count()), 0);
    WriteBackPoses();
    // The bodies have just moved, and `Notify` must measure their colliders where they are now.
    PlaceSensed();
    Notify();
}

void PhysicsWorld::Notify() {
    // Every pair is measured afresh. A kept contact point is only carried along with the shapes, and one of
    // a piece that has gone clean through a trigger reads as deeper inside it, never as out.
    for (int i = 0; i < sensingDispatcher_.getNumManifolds(); ++i)
        sensingDispatcher_.getManifoldByIndexInternal(i)->clearManifold();
    sensing_->performDiscreteCollisionDetection();
    std::map<Pair, Contact> now;
    const int manifolds = sensingDispatcher_.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold& manifold = *sensingDispatcher_.getManifoldByIndexInternal(i);
        Collider* a = ColliderOf(manifold.getBody0());
        Collider* b = ColliderOf(manifold.getBody1());
        const bool trigger = a->isTrigger || b->isTrigger;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // A trigger needs a real overlap, while solids at rest may keep a small gap. At a gap
            // of 0.002 two solids touch, but a piece is not yet in a trigger.
            if (point.getDistance() > (trigger ? 0.0f : kTouching)) continue;
            if (a->Serial() > b->Serial()) std::swap(a, b);
            now[{a, b}] = {FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB), 0};
            // One point is enough to say that a pair touches, so a pair gets one call per step
            // however many points it has.
            break;
        }
    }

    struct Call {
        Pair pair;
        Contact contact;
        enum { Enter, Stay, Exit } kind;
    };
    std::vector<Call> calls;
    for (const auto& [pair, contact] : touching_) {
        // Exits are listed first, so a piece that passes from one zone to another leaves the first
        // before it enters the second.
        if (!now.contains(pair)) calls.push_back({pair, contact, Call::Exit});
    }
    for (const auto& [pair, contact] : now) {
        calls.push_back({pair, contact, touching_.contains(pair) ? Call::Stay : Call::Enter});
    }
    // Replaced before any hook runs: a hook that disables a collider makes `Detach` erase its
    // pairs from the new set, and no exit follows in the next step.
    touching_ = std::move(now);

    // Hooks may hide, destroy or move anything; what has gone since is skipped.
    for (const Call& call : calls) {
        const Ref<Collider> a = call.pair.a, b = call.pair.b;
        const auto tell = [&](const Ref<Collider>& own, const Ref<Collider>& other) {
            if (!own || !other) return;
            const bool trigger = own->isTrigger || other->isTrigger;
            const Collision collision{other, own, call.contact.point, call.contact.normal,
                                      call.contact.speed};
            // The collider's own object hears of the pair, and so does its body's object, so that
            // a component beside the `Rigidbody` learns what a child collider touches. When both
            // are the same object it is listed once.
            std::vector<Object*> objects{&own->GetObject()};
            if (const Ref<Rigidbody> rigid = own->AttachedRigidbody();
                rigid && &rigid->GetObject() != objects[0])
                objects.push_back(&rigid->GetObject());
            for (Object* object : objects) {
                // The list is copied because a hook may add or remove components while it runs.
                // Each one is checked again just before its call, as an earlier hook may have
                // ended it or the other collider.
                std::vector<Ref<Component>> components;
                for (const auto& component : object->Components()) components.emplace_back(component.get());
                for (const Ref<Component>& component : components) {
                    if (!component || !component->IsLive() || !other) continue;
                    Guarded([&] {
                        if (trigger) {
                            if (call.kind == Call::Enter) component->OnTriggerEnter(*other);
                            if (call.kind == Call::Stay) component->OnTriggerStay(*other);
                            if (call.kind == Call::Exit) component->OnTriggerExit(*other);
                        } else {
                            if (call.kind == Call::Enter) component->OnCollisionEnter(collision);
                            if (call.kind == Call::Stay) component->OnCollisionStay(collision);
                            if (call.kind == Call::Exit) component->OnCollisionExit(collision);
                        }
                    });
                }
            }
        };
        // Both sides are told, each with the other's collider, starting with the lower serial.
        tell(a, b);
        tell(b, a);
    }
}

// Pairs already touching are kept while the colliders are remade, so two that may no longer meet
// get an exit after the next step.
void PhysicsWorld::IgnoreLayers(int a, int b, bool ignore) {
    const auto set = [&](int one, int other) {
        // Each layer has a mask of the layers it ignores, and both sides are set: ignoring 1 and 3
        // sets bit 3 in the mask of 1 and bit 1 in the mask of 3.
        ignored_[one] =
            ignore ? ignored_[one] | uint64_t{1} << other : ignored_[one] & ~(uint64_t{1} << other);
    };
    set(a, b);
    set(b, a);
    // Pairs are filtered when they first overlap, so every collider is put in again.
    for (Collider* collider : std::vector{colliders_}) Reshape(*collider);
}

}  // namespace tavik
