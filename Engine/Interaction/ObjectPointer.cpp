/*
 * Casts a ray from the hand each frame while switched on, and reports what it enters, leaves and
 * selects. `activated` is the wanted state and `on_` the running one; they part when the component
 * is disabled, and its next frame brings them together. The cast goes segment by segment against
 * colliders and registered surfaces, and ChangeHit compares the result with the last hit to decide
 * whether Exited and Entered go out.
 */
#include "Engine/Interaction/ObjectPointer.h"

#include "Engine/Interaction/TrackedRig.h"
#include "Engine/Physics/Collider.h"

namespace tavik {

namespace {

// A curved ray is followed in steps of this much flight, for at most this long.
constexpr float kFlightStep = 0.05f;
constexpr int kFlightSteps = 60;

}  // namespace

void ObjectPointer::OnStart() {
    if (activationAction) {
        activationAction->ValueChanged.Add(this, [this](bool on) { SetActivated(on); });
        // The action may have been on before this began to listen, so its state is read once as
        // well.
        if (activationAction->IsActivated()) activated = true;
    }
    if (selectionAction) selectionAction->ValueChanged.Add(this, &ObjectPointer::OnSelectionChanged);
    if (activated) SetActivated(true);
}

void ObjectPointer::SetActivated(bool on) {
    activated = on;
    if (on == on_) return;
    on_ = on;
    if (on) {
        // Activated goes out before the cast, so it precedes any Entered.
        Activated({*this, std::nullopt});
        Cast();
    } else {
        // Clearing the hit first sends Exited before Deactivated, which then carries no hit.
        ChangeHit(std::nullopt, nullptr);
        path_.clear();
        Deactivated(Now());
    }
}

void ObjectPointer::Select() {
    if (on_ && hit_) Selected(Now());
}

void ObjectPointer::OnSelectionChanged(bool pressed) {
    pressed_ = pressed;
    if (surface_ && hit_) surface_->OnPointerOver(*this, *hit_, pressed_);
    if (pressed) Select();
}

void ObjectPointer::OnDisable() {
    // Hidden: silenced, and back where it was when shown again.
    if (surface_) surface_->OnPointerLeft(*this);
    surface_ = nullptr;
    hit_.reset();
    path_.clear();
    on_ = false;
}

void ObjectPointer::OnFrame() {
    if (activated && !on_) SetActivated(true);
    if (on_) Cast();
}

Pose ObjectPointer::Aim() const {
    const Object& object = GetObject();
    // On the rig that this device drives, a hand's aim pose, where the device has one, points the ray.
    if (const Ref<TrackedRig> rig = TrackedRig::Of(object); rig && rig->IsLive()) {
        for (const Hand hand : {Hand::Left, Hand::Right}) {
            const Ref<Object> held = rig->HandObject(hand);
            // The search starts at the parent, so the pointer's object has to lie below the hand's
            // to use its aim.
            for (Ref<Object> at = object.Parent(); held && at; at = at->Parent()) {
                if (at != held) continue;
                const std::optional<Pose>& aim = XrInput::Get()[hand].aim;
                return aim ? rig->ToWorld(*aim) : object.GetPose();
            }
        }
    }
    return object.GetPose();
}

void ObjectPointer::Cast() {
    const Object& hand = GetObject();
    const Ref<TrackedRig> rig = TrackedRig::Of(hand);
    const Object& own = rig ? rig->GetObject() : hand;
    const Pose from = Aim();
    const Vec3 origin = from.position;
    const Vec3 direction = from.rotation * kForward;

    std::vector<Vec3> points{origin};
    if (curved) {
        for (int i = 1; i <= kFlightSteps; ++i) {
            // At i = 20, t is 1: the point lies `launchSpeed` metres along the aim, lowered by
            // half of gravity.
            const float t = static_cast<float>(i) * kFlightStep;
            points.push_back(origin + direction * launchSpeed * t +
                             Vec3{0, -physics::kGravity / 2, 0} * t * t);
        }
    } else {
        points.push_back(origin + direction * maxLength);
    }

    path_ = {origin};
    float travelled = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 step = points[i + 1] - points[i];
        const float length = glm::length(step);
        const Ray ray{points[i], step / length};
        std::optional<PointerHit> nearest;
        PointerSurface* onSurface = nullptr;
        for (const RaycastHit& hit :
             physics::RaycastAll(ray, {.maxDistance = length, .hitTriggers = hitTriggers})) {
            // The player's own rig never stops the ray. The first hit left is taken, which relies
            // on hits coming nearest first.
            if (hit.collider->GetObject().IsWithin(own)) continue;
            nearest = PointerHit{hit.collider, ObjectRef{hit.collider}, hit.point, hit.normal, hit.distance};
            break;
        }
        for (PointerSurface* surface : PointerSurfaces::All()) {
            const auto met = surface->Raycast(ray, length);
            // On equal distance the collider, or the surface listed earlier, keeps the hit.
            if (met && (!nearest || met->distance < nearest->distance)) {
                nearest = met;
                onSurface = surface;
            }
        }
        if (nearest) {
            // Distance counts from the hand: 0.1 m into the third segment, after two of 0.35 m,
            // makes 0.8 m.
            nearest->distance += travelled;
            path_.push_back(nearest->point);
            ChangeHit(nearest, onSurface);
            if (surface_) surface_->OnPointerOver(*this, *hit_, pressed_);
            return;
        }
        travelled += length;
        path_.push_back(points[i + 1]);
    }
    ChangeHit(std::nullopt, nullptr);
}

void ObjectPointer::ChangeHit(std::optional<PointerHit> hit, PointerSurface* surface) {
    const bool same = hit && hit_ && hit->object == hit_->object && surface == surface_;
    if (same) {
        hit_ = hit;
        return;
    }
    // Exited goes out while `hit_` still holds the old hit, since Now() reads it; Entered waits
    // until the new one is stored.
    if (hit_) {
        if (surface_) surface_->OnPointerLeft(*this);
        Exited(Now());
    }
    hit_ = std::move(hit);
    surface_ = surface;
    if (hit_) Entered(Now());
}

}  // namespace tavik
