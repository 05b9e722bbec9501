/*
 * Puts a collider into the physics while it is enabled and has its shape remade when its size is
 * set. `WorldBounds` reads the pose that the physics last placed, while `ClosestPoint` works from
 * the object's present pose, except for a mesh.
 */
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Visuals/MeshRenderer.h"

namespace tavik {

Ref<Rigidbody> Collider::AttachedRigidbody() const {
    // A disabled body is passed over, so the collider then belongs to the next enabled one further
    // up.
    for (const Object* object = &GetObject(); object; object = object->Parent().Get()) {
        if (const Ref<Rigidbody> body = object->Get<Rigidbody>(); body && body->IsEnabled()) return body;
    }
    return {};
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider::Reshape() {
    // Outside the physics there is no shape to remake; the new size is read when the collider is
    // added.
    if (body) PhysicsWorld::Get().Reshape(*this);
}

Bounds Collider::WorldBounds() const {
    if (!body) return Bounds::Empty();
    btVector3 min, max;
    body->sensed.getCollisionShape()->getAabb(body->sensed.getWorldTransform(), min, max);
    return {FromBullet(min), FromBullet(max)};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const Object& object = GetObject();
    const Vec3 scale = glm::abs(object.WorldScale());
    const Vec3 middle = object.ToWorld(center);
    const Quat rotation = object.Rotation();
    // Only position and rotation are undone here, so lengths stay in world units and the scale
    // goes into the sizes below. A box of size 1 at scale 2 has a half size of 1, and a local x of
    // 3 is clamped to 1.
    const Vec3 local = glm::inverse(rotation) * (point - middle);
    Vec3 nearest = local;
    if (const auto* box = dynamic_cast<const BoxCollider*>(this)) {
        const Vec3 half = box->size * scale * 0.5f;
        nearest = glm::clamp(local, -half, half);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(this)) {
        const float radius = sphere->radius * std::max({scale.x, scale.y, scale.z});
        if (glm::length(local) > radius) nearest = Normalized(local) * radius;
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(this)) {
        const int axis = static_cast<int>(capsule->direction);
        Vec3 along{0};
        along[axis] = 1;
        float across = 0;
        for (int i = 0; i < 3; ++i) {
            if (i != axis) across = std::max(across, scale[i]);
        }
        const float radius = capsule->radius * across;
        // Half the length of the line between the centres of the ends: radius 0.5 and height 2
        // give 0.5. A capsule shorter than two radii gets 0 and acts as a sphere.
        const float reach = std::max(capsule->height * scale[axis] * 0.5f - radius, 0.0f);
        const Vec3 spine = along * std::clamp(glm::dot(local, along), -reach, reach);
        if (glm::distance(local, spine) > radius) nearest = spine + Normalized(local - spine) * radius;
    } else {
        const Bounds bounds = WorldBounds();
        // A mesh is answered with its world box, not its triangles. One that is not in the physics
        // has no box, and gives the point back.
        return bounds.IsEmpty() ? point : glm::clamp(point, bounds.min, bounds.max);
    }
    return middle + rotation * nearest;
}

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    Reshape();
}

void SphereCollider::SetSize(Vec3 value) {
    radius = value.x;
    Reshape();
}

void CapsuleCollider::SetSize(Vec3 value) {
    radius = value.x;
    height = value.y;
    Reshape();
}

const Mesh* MeshCollider::GetMesh() const {
    const Ref<MeshRenderer> renderer = Get<MeshRenderer>();
    return renderer && renderer->model ? &renderer->GetMesh() : nullptr;
}

}  // namespace tavik
