/*
 * Carries a component's calls to the Bullet body that PhysicsWorld keeps for it. That body is
 * looked up whenever it is needed and no pointer to it is kept, since it comes and goes as the
 * component is enabled and disabled. Without one, velocities read as zero and changes to the
 * motion are dropped.
 */
#include "Engine/Physics/PhysicsWorld.h"

namespace tavik {

namespace {

btRigidBody* Simulated(const Rigidbody& body) {
    if (!body.IsLive()) return nullptr;
    SimulatedBody* simulated = PhysicsWorld::Get().Simulated(body);
    return simulated ? simulated->rigid.get() : nullptr;
}

}  // namespace

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

Vec3 Rigidbody::Velocity() const {
    const btRigidBody* rigid = Simulated(*this);
    return rigid ? FromBullet(rigid->getLinearVelocity()) : Vec3{0};
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (btRigidBody* rigid = Simulated(*this)) {
        rigid->setLinearVelocity(ToBullet(velocity));
        // A sleeping body is left out of the simulation, so without this the new velocity would
        // move nothing.
        rigid->activate(true);
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    const btRigidBody* rigid = Simulated(*this);
    return rigid ? glm::degrees(FromBullet(rigid->getAngularVelocity())) : Vec3{0};
}

void Rigidbody::SetAngularVelocity(Vec3 degreesPerSecond) {
    if (btRigidBody* rigid = Simulated(*this)) {
        // Bullet counts in radians: 180 degrees a second goes in as about 3.14.
        rigid->setAngularVelocity(ToBullet(glm::radians(degreesPerSecond)));
        rigid->activate(true);
    }
}

void Rigidbody::AddForce(Vec3 force) {
    if (!IsLive() || isKinematic) return;
    if (SimulatedBody* simulated = PhysicsWorld::Get().Simulated(*this)) simulated->pendingForce += force;
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    if (isKinematic) return;
    if (btRigidBody* rigid = Simulated(*this)) {
        rigid->activate(true);
        rigid->applyCentralImpulse(ToBullet(impulse));
    }
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (isKinematic == kinematic) return;
    isKinematic = kinematic;
    if (!IsLive()) return;
    PhysicsWorld& physics = PhysicsWorld::Get();
    // Taken out and added again with the flag already changed, so that Add meets the new value.
    physics.Remove(*this);
    physics.Add(*this);
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* rigid = Simulated(*this);
    return !rigid || (!isKinematic && !rigid->isActive());
}

void Rigidbody::WakeUp() {
    if (btRigidBody* rigid = Simulated(*this)) rigid->activate(true);
}

}  // namespace tavik
