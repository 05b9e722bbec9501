#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Interaction/Interactable.h"
#include "Engine/Physics/Physics.h"

namespace tavik {

/// A surface that takes nails, such as a plank; the up axis of `surfaceNormal` points out of it.
class ForceAffected : public Component {
public:
    FIELD(Ref<Object>, surfaceNormal);
};

/// A nail. Set point first against a `ForceAffected` surface, it stands there ready; each hammer blow drives
/// it in by its share of `forceRequired`, until the whole travel from `StartNail` to `EndNail` is done.
class ForceTaker : public Component {
public:
    /// Its up axis points the way the nail goes in.
    FIELD(Ref<Object>, itemDirection);
    FIELD(Ref<Object>, StartNail);
    FIELD(Ref<Object>, EndNail);
    FIELD(bool, shouldRotate, false);
    /// Degrees by which the nail may lean off the surface's reverse normal.
    FIELD(float, normalAngleThreshold, 10.0f);
    /// The sum of blows that drives it home.
    FIELD(float, forceRequired, 25.0f);
    /// The one on the same object when not given.
    OPTIONAL_FIELD(Ref<Interactable>, interactableFacade);
    /// One of them, at random, sounds with each counted blow.
    OPTIONAL_FIELD(std::vector<Asset<const AudioClip>>, HitSound);
    /// Added at creation.
    Ref<AudioSource> audioSource;

    /// It was set on a surface that takes it, or lost it.
    EVENT(OnReady);
    EVENT(OnUnReady);
    /// A counted blow, with its impulse.
    EVENT(OnHit, float);
    /// Driven home.
    EVENT(OnFinish);

    float distanceToTravel = 0;
    float distanceLeft = 0;
    Ref<Rigidbody> rb;
    bool isOnValidSurface = false;
    float forceAccumulated = 0;
    bool canHit = true;
    float lastImpulse = 0;
    bool isDone = false;
    /// A blow was counted less than half a second ago.
    bool preventMultiHit = false;

    void Hit(float impulse);
    /// Full travel, no force, not standing on anything.
    void Reset();
    void EnableHit() { canHit = true; }
    void DisableHit() { canHit = false; }
    void HitTimeoutDone() { preventMultiHit = false; }
    OPERATION(Hit);
    OPERATION(Reset);
    OPERATION(EnableHit);
    OPERATION(DisableHit);

    void OnCreate() override;
    void OnStart() override { Reset(); }
    void OnCollisionEnter(const Collision& collision) override;

private:
    void FillReferences();
    void OnGrab();
    void ForceAddedCompletely();
    void PlayHitSound();
    /// Stands it on the surface, pointing into it.
    void Seat(const Object& normal);

    Routine hitTimeout_;
};

/// A hammer: a trigger on its head drives the nails it meets with the speed of the blow.
class ForceGiver : public Component {
public:
    OPTIONAL_FIELD(Ref<Object>, hammerHead);
    OPTIONAL_FIELD(Ref<Object>, hammerHandle);
    Ref<Rigidbody> rigidbody;
    Ref<Interactable> interactableFacade;

    /// Metres a second: the body's, or, while a hand moves it, how fast it went over the last step.
    float Speed() const;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Vec3 lastPosition_{0};
    Vec3 carried_{0};
};

}  // namespace tavik
