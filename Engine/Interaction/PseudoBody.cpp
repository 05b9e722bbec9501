/*
 * Moves a body after the player's head at each physics step, first sideways against walls, then
 * down to the floor. `feet_` is where the body really is: Walk sets its x and z, Fall its y, and
 * the rig is shifted to agree with it. Settle puts it under the head without probing for
 * obstacles. Walk, Fall and Probe need `rig` to be set, which the step checks first.
 */
#include "Engine/Interaction/PseudoBody.h"

#include "Engine/Interaction/Interactable.h"
#include "Engine/Physics/Rigidbody.h"

namespace tavik {

namespace {

constexpr float kSkin = 0.005f;
// Below this the head is no higher than the body's knees.
constexpr float kLowest = 0.4f;

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void PseudoBody::OnCreate() {
    if (!rig) rig = TrackedRig::Of(GetObject());
}

void PseudoBody::Settle() {
    fallSpeed_ = 0;
    if (!rig) return;
    rig->Follow();
    const Vec3 head = rig->head->Position();
    feet_ = {head.x, rig->GetObject().Position().y, head.z};
    GetObject().SetPosition(feet_);
}

std::optional<RaycastHit> PseudoBody::Probe(const Ray& ray, float distance, bool floor) const {
    const Object& own = rig->GetObject();
    for (const RaycastHit& hit : physics::RaycastAll(ray, {.maxDistance = distance})) {
        const Object& object = hit.collider->GetObject();
        if (object.IsWithin(own)) continue;
        // What a hand holds moves with the body, and never stops it.
        if (const Ref<Interactable> held = object.GetInParents<Interactable>(); held && held->IsGrabbed())
            continue;
        // Loose things do not wall it in, though it may stand on them.
        if (const Ref<Rigidbody> body = hit.collider->AttachedRigidbody();
            !floor && body && !body->isKinematic)
            continue;
        return hit;
    }
    return std::nullopt;
}

void PseudoBody::Walk(Vec3 wanted) {
    const float height = std::max(rig->head->Position().y - feet_.y, kLowest);
    // With the default step and the head 1.7 m above the feet, rays go out at 0.32, 1.0 and 1.65
    // m; what is lower than a step is left to Fall.
    const float heights[] = {stepHeight + 0.02f, (stepHeight + height) / 2, height - 0.05f};
    Vec3 at = feet_;
    Vec3 move = Flat(wanted - feet_);
    for (int slide = 0; slide < 3 && glm::length(move) > 1e-5f; ++slide) {
        const float length = glm::length(move);
        const Vec3 direction = move / length;
        // Side rays at nine tenths of the radius catch edges that the middle ray would miss.
        const Vec3 across = Vec3{direction.z, 0, -direction.x} * radius * 0.9f;
        std::optional<RaycastHit> nearest;
        for (const float up : heights) {
            for (const Vec3 side : {Vec3{0}, across, -across}) {
                const Ray ray{at + Vec3{0, up, 0} + side, direction};
                const auto hit = Probe(ray, length + radius, false);
                if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
            }
        }
        if (!nearest) {
            at += move;
            break;
        }
        // Rays start from the body's axis, so the radius comes off: in a 0.1 m move, a hit at 0.25
        // m with radius 0.2 leaves 0.045 m free.
        const float free = std::clamp(nearest->distance - radius - kSkin, 0.0f, length);
        at += direction * free;
        // What is left slides along the wall.
        const Vec3 normal = Normalized(Flat(nearest->normal));
        move = direction * (length - free);
        move -= normal * glm::dot(move, normal);
        // A face without a horizontal normal gives no wall to slide along.
        if (normal == Vec3{0}) break;
    }
    feet_.x = at.x;
    feet_.z = at.z;
    // Where the head went further than the body could, the rig takes it back.
    const Vec3 held = Flat(at - wanted);
    if (glm::length(held) > 1e-5f) rig->GetObject().SetPosition(rig->GetObject().Position() + held);
}

void PseudoBody::Fall(float seconds) {
    // Starting a step above the feet lets the ray find higher floors too: one 0.2 m up gives a gap
    // of -0.2 and is stepped onto at once.
    const Ray down{feet_ + Vec3{0, stepHeight, 0}, -kUp};
    const auto floor = Probe(down, stepHeight + 100, true);
    const float gap = floor ? feet_.y - floor->point.y : std::numeric_limits<float>::infinity();
    if (gap <= kSkin) {
        // On the floor, or stepping up onto what is low enough.
        feet_.y = floor->point.y;
        fallSpeed_ = 0;
        grounded_ = true;
        return;
    }
    fallSpeed_ += physics::kGravity * seconds;
    const float drop = fallSpeed_ * seconds;
    // A drop that would pass the floor ends on it; with no floor in reach the gap is infinite and
    // the fall goes on.
    grounded_ = drop >= gap;
    if (grounded_) {
        feet_.y = floor->point.y;
        fallSpeed_ = 0;
    } else {
        feet_.y -= drop;
    }
}

void PseudoBody::OnPhysicsStep() {
    if (!rig || !rig->IsLive()) return;
    rig->Follow();
    Walk(rig->head->Position());
    Fall(static_cast<float>(kPhysicsStep.count()));
    Object& root = rig->GetObject();
    root.SetPosition({root.Position().x, feet_.y, root.Position().z});
    rig->Follow();
    // Set last, because moving the root carries this object along.
    GetObject().SetPosition(feet_);
}

}  // namespace tavik
