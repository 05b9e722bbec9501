#include "Framework/Runtime/Mechanics/HammerAndNail.h"

#include "Engine/Core/World.h"
#include "Engine/Physics/Rigidbody.h"

namespace tavik {
namespace {

/// The rotation that turns direction `from` onto direction `to`.
Quat FromTo(Vec3 from, Vec3 to) {
    const Vec3 axis = glm::cross(from, to);
    if (glm::length(axis) < 1e-6f) return kNoRotation;
    return AngleAxis(Angle(from, to), axis);
}

}  // namespace

void ForceTaker::OnCreate() {
    FillReferences();
    if (interactableFacade) interactableFacade->Grabbed.Add(this, &ForceTaker::OnGrab);
}

void ForceTaker::FillReferences() {
    rb = GetObject().Get<Rigidbody>();
    audioSource = GetObject().Add<AudioSource>([](AudioSource& source) { source.spatialBlend = 1; });
    if (!interactableFacade) interactableFacade = GetObject().Get<Interactable>();
    distanceToTravel = glm::distance(StartNail->Position(), EndNail->Position());
}

void ForceTaker::Reset() {
    forceAccumulated = 0;
    distanceLeft = distanceToTravel;
    isDone = false;
    preventMultiHit = false;
    hitTimeout_.Stop();
    if (std::exchange(isOnValidSurface, false)) OnUnReady();
}

void ForceTaker::OnGrab() {
    Log::Info("Nail was grabbed");
    Reset();
}

void ForceTaker::OnCollisionEnter(const Collision& collision) {
    if (!collision.collider || isDone) return;
    const Ref<ForceAffected> surface = collision.collider->GetObject().GetInParents<ForceAffected>();
    if (!surface || !surface->surfaceNormal) return;
    const float angle = Angle(surface->surfaceNormal->Up(), itemDirection->Up());
    const bool held = interactableFacade && interactableFacade->IsGrabbed();
    if (!(angle > 180 - normalAngleThreshold && angle < 180 + normalAngleThreshold)) {
        // A hand that holds it keeps it kinematic; it falls when let go.
        if (rb && !held) rb->SetKinematic(false);
        isOnValidSurface = false;
        OnUnReady();
        return;
    }
    // Set down point first: the surface takes it out of the hand.
    if (held) interactableFacade->Ungrab();
    Seat(*surface->surfaceNormal);
    isOnValidSurface = true;
    if (rb) rb->SetKinematic(true);
    OnReady();
}

void ForceTaker::Seat(const Object& normal) {
    Object& nail = GetObject();
    nail.SetRotation(FromTo(itemDirection->Up(), -normal.Up()) * nail.Rotation());
}

void ForceTaker::Hit(float impulse) {
    if (preventMultiHit || isDone) return;
    preventMultiHit = true;
    // Until the next reset: a nail that was struck before it stood ready takes no blows until it is
    // picked up again.
    if (!isOnValidSurface || !canHit) return;
    if (forceAccumulated > forceRequired) return;
    const float before = forceAccumulated;
    const float remaining = forceRequired - before;
    forceAccumulated = std::min(before + impulse, forceRequired);
    // A blow that brought the force exactly to what is required has already driven it the whole way; the
    // next one only finishes it.
    const float move = remaining > 0 ? impulse / remaining * distanceLeft : 0.0f;
    distanceLeft -= move;
    Object& nail = GetObject();
    nail.SetPosition(nail.Position() - Vec3{0, move, 0});
    lastImpulse = impulse;
    PlayHitSound();
    hitTimeout_ = CallAfter(this, 500ms, [this] { HitTimeoutDone(); });
    OnHit(impulse);
    if (before + impulse > forceRequired) ForceAddedCompletely();
}

void ForceTaker::ForceAddedCompletely() {
    if (interactableFacade) interactableFacade->DisableGrab();
    if (rb) rb->SetKinematic(true);
    isDone = true;
    OnFinish();
}

void ForceTaker::PlayHitSound() {
    std::erase_if(HitSound, [](const Asset<const AudioClip>& clip) { return !clip; });
    if (HitSound.empty()) return;
    std::uniform_int_distribution<size_t> pick{0, HitSound.size() - 1};
    audioSource->clip = HitSound[pick(GetWorld().Random())];
    audioSource->Play();
}

void ForceGiver::OnCreate() {
    rigidbody = GetObject().Get<Rigidbody>();
    interactableFacade = GetObject().Get<Interactable>();
    lastPosition_ = GetObject().Position();
}

void ForceGiver::OnPhysicsStep() {
    // A held hammer is kinematic, and the physics gives such a body no velocity of its own.
    const Vec3 position = GetObject().Position();
    carried_ = (position - lastPosition_) / static_cast<float>(kPhysicsStep.count());
    lastPosition_ = position;
}

float ForceGiver::Speed() const {
    if (rigidbody && !rigidbody->isKinematic) return glm::length(rigidbody->Velocity());
    return glm::length(carried_);
}

void ForceGiver::OnTriggerEnter(Collider& other) {
    if (const Ref<ForceTaker> nail = other.GetObject().GetInParents<ForceTaker>()) nail->Hit(Speed());
}

}  // namespace tavik
