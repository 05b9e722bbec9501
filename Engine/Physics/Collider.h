#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Visuals/Mesh.h"

namespace tavik {

class Rigidbody;
struct PhysicsBody;

/// A solid shape, or with `isTrigger` a region that only notices what comes into it.
///
/// A collider on or below an object with a `Rigidbody` moves with that body; one without is fixed in place,
/// though code may move its object. Trigger and collision hooks are called on the components of both objects
/// of a pair in which at least one collider moves with a body. Hiding a collider's object silences it at
/// once: its pairs end without an exit.
class Collider : public Component {
public:
    FIELD(bool, isTrigger, false);
    /// The shape's middle, in the object's space.
    FIELD(Vec3, center, Vec3{0});
    /// From 0 to 32; rays and pairs can leave out layers.
    FIELD(int, layer, 0);
    FIELD(float, friction, 0.6f);
    FIELD(float, bounciness, 0.0f);

    /// The body it moves with, if any: the nearest above it, or on its own object.
    Ref<Rigidbody> AttachedRigidbody() const;
    /// The box around it in the world, as the physics last placed it.
    Bounds WorldBounds() const;
    /// The point of the shape nearest to `point`, which is `point` itself inside the shape.
    Vec3 ClosestPoint(Vec3 point) const;

    /// The size that a scale factor acts on: a box's size; a sphere's radius; a capsule's radius and height.
    virtual Vec3 Size() const = 0;
    virtual void SetSize(Vec3 size) = 0;

    void OnEnable() override;
    void OnDisable() override;
    int ExecutionOrder() const override { return order::kEngine; }

    /// For the physics: its own part of the simulation, while it is live.
    PhysicsBody* body = nullptr;

protected:
    /// Call when the shape has changed.
    void Reshape();
};

class BoxCollider : public Collider {
public:
    FIELD(Vec3, size, Vec3{1});

    Vec3 Size() const override { return size; }
    void SetSize(Vec3 value) override;
};

class SphereCollider : public Collider {
public:
    FIELD(float, radius, 0.5f);

    Vec3 Size() const override { return {radius, 0, 0}; }
    void SetSize(Vec3 value) override;
};

/// A cylinder with rounded ends, along one of the object's axes. Its height includes the ends.
class CapsuleCollider : public Collider {
public:
    FIELD(float, radius, 0.5f);
    FIELD(float, height, 2.0f);
    FIELD(Axis, direction, Axis::Y);

    Vec3 Size() const override { return {radius, height, 0}; }
    void SetSize(Vec3 value) override;
};

/// The shape of the model on the same object. A convex one can move with a body; another stays in place.
class MeshCollider : public Collider {
public:
    FIELD(bool, convex, false);

    Vec3 Size() const override { return Vec3{1}; }
    void SetSize(Vec3) override {}
    /// The triangles of the object's model, in its space.
    const Mesh* GetMesh() const;
};

}  // namespace tavik
