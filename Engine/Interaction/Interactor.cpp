/*
 * Turns trigger overlaps and the grip value into touches, grabs and throws. Trigger events keep a
 * list of overlapped colliders; each frame it is pruned, the nearest usable interactable becomes
 * the touched one, and only then is the grip read, so a squeeze takes what was touched in that
 * same frame. Physics steps meanwhile record hand poses, and a release passes on the velocity
 * worked out from them. Each change is told first to the interactable, then to listeners.
 */
#include "Engine/Interaction/Interactor.h"

#include <algorithm>

#include "Engine/Interaction/TrackedRig.h"
#include "Engine/Physics/Collider.h"

namespace tavik {

namespace {

// The hand's velocity is taken over this many steps of the physics: a tenth of a second.
constexpr size_t kSamples = 6;

}  // namespace

bool Interactor::ReadsInput() const {
    const Ref<TrackedRig> rig = GetObject().GetInParents<TrackedRig>();
    return !rig || rig->IsLive();
}

Pose Interactor::AttachPose() const {
    return (attachPoint ? *attachPoint : GetObject()).GetPose();
}

// Colliders are listed rather than interactables, so a thing with several colliders stays
// overlapped until the last of them has left.
void Interactor::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().GetInParents<Interactable>()) return;
    const Ref<Collider> entered = other;
    if (std::ranges::find(inside_, entered) == inside_.end()) inside_.push_back(entered);
}

void Interactor::OnTriggerExit(Collider& other) {
    std::erase(inside_, Ref<Collider>{other});
}

std::vector<Ref<Interactable>> Interactor::Candidates() const {
    const Vec3 hand = AttachPose().position;
    std::vector<std::pair<float, Ref<Interactable>>> found;
    for (const Ref<Collider>& collider : inside_) {
        if (!collider || !collider->IsLive()) continue;
        const Ref<Interactable> interactable = collider->GetObject().GetInParents<Interactable>();
        if (!interactable || !interactable->CanTouch()) continue;
        const float distance = glm::distance(collider->ClosestPoint(hand), hand);
        const auto same =
            std::ranges::find(found, interactable, &std::pair<float, Ref<Interactable>>::second);
        // Several colliders of one thing merge into one entry at the smallest distance: 0.10 and
        // 0.04 give 0.04.
        if (same == found.end()) {
            found.emplace_back(distance, interactable);
        } else {
            same->first = std::min(same->first, distance);
        }
    }
    std::ranges::stable_sort(found, {}, &std::pair<float, Ref<Interactable>>::first);
    std::vector<Ref<Interactable>> nearestFirst;
    for (const auto& [distance, interactable] : found) nearestFirst.push_back(interactable);
    return nearestFirst;
}

void Interactor::Touch(const Ref<Interactable>& interactable) {
    if (touched_ == interactable) return;
    // The field is emptied before the calls, so whatever they run no longer finds the old thing
    // touched by this hand.
    if (const Ref<Interactable> old = std::exchange(touched_, {})) {
        old->EndTouch(*this);
        Untouched(old);
    }
    if (!interactable) return;
    touched_ = interactable;
    interactable->BeginTouch(*this);
    Touched(interactable);
}

void Interactor::UpdateTouch() {
    std::erase_if(inside_, [](const Ref<Collider>& collider) { return !collider || !collider->IsLive(); });
    // A held thing stays the touched one, however near another comes.
    if (grabbed_) return Touch(grabbed_);
    const auto candidates = Candidates();
    Touch(candidates.empty() ? Ref<Interactable>{} : candidates.front());
}

bool Interactor::Grab(Ref<Interactable> interactable) {
    if (interactable && grabbed_ == interactable) return true;
    if (!interactable || !interactable->CanGrab(*this) || !IsLive()) return false;
    // The former hold ends before the new one begins. The argument is a copy, so it outlasts
    // changes to `touched_` on the way.
    Ungrab();
    Touch(interactable);
    grabbed_ = interactable;
    interactable->BeginGrab(*this);
    Grabbed(interactable);
    return true;
}

void Interactor::Ungrab() {
    const Ref<Interactable> held = std::exchange(grabbed_, {});
    if (!held) return;
    held->EndGrab(*this, Velocity(), AngularVelocity());
    Ungrabbed(held);
}

void Interactor::Forget(const Interactable& interactable) {
    if (grabbed_.Get() == &interactable) Ungrab();
    if (touched_.Get() == &interactable) Touch({});
}

void Interactor::OnDisable() {
    // The release comes before the samples are cleared, since the throw velocity is taken from
    // them.
    Ungrab();
    Touch({});
    // A hidden collider's pairs end without an exit, and begin again when it is back.
    inside_.clear();
    samples_.clear();
    squeezed_ = false;
}

void Interactor::OnPhysicsStep() {
    samples_.push_back(AttachPose());
    if (samples_.size() > kSamples) samples_.pop_front();
}

Vec3 Interactor::Velocity() const {
    if (samples_.size() < 2) return Vec3{0};
    // The poses lie one step apart, so six of them span five steps.
    const auto span = static_cast<float>(samples_.size() - 1) * static_cast<float>(kPhysicsStep.count());
    return (samples_.back().position - samples_.front().position) / span;
}

Vec3 Interactor::AngularVelocity() const {
    if (samples_.size() < 2) return Vec3{0};
    const auto span = static_cast<float>(samples_.size() - 1) * static_cast<float>(kPhysicsStep.count());
    Quat turn = samples_.back().rotation * glm::inverse(samples_.front().rotation);
    // q and -q are the same rotation; a non-negative w gives the shorter way round, so 350 degrees
    // one way counts as 10 the other.
    if (turn.w < 0) turn = -turn;
    const float angle = 2 * std::acos(std::clamp(turn.w, -1.0f, 1.0f));
    const float sine = std::sqrt(std::max(0.0f, 1 - turn.w * turn.w));
    // With hardly any turn the axis has no length to divide by.
    if (sine < 1e-5f) return Vec3{0};
    return Vec3{turn.x, turn.y, turn.z} / sine * glm::degrees(angle) / span;
}

void Interactor::OnFrame() {
    UpdateTouch();
    if (!ReadsInput()) return;
    const float grip = XrInput::Get()[hand].grip;
    // Two thresholds keep a wavering grip from flickering: with the defaults, a grip of 0.5
    // changes nothing, squeezed or not. A closed hand must also open before it can grab by grip
    // again.
    if (!squeezed_ && grip >= grabThreshold) {
        squeezed_ = true;
        if (!grabbed_ && touched_) Grab(touched_);
    } else if (squeezed_ && grip < releaseThreshold) {
        squeezed_ = false;
        Ungrab();
    }
}

void Interactor::Pulse(float amplitude, Seconds duration, float frequency) {
    if (ReadsInput()) XrInput::Get().Pulse({hand, amplitude, duration, frequency});
}

bool IsHandCollider(const Collider& collider) {
    const Object& object = collider.GetObject();
    // This comes first because a held piece may hang below the hand.
    if (object.GetInParents<Interactable>()) return false;
    if (object.GetInParents<Interactor>()) return true;
    // The fingers of a rig's hand model lie beside its interactor, below the hand that the rig tracks.
    const Ref<TrackedRig> rig = object.GetInParents<TrackedRig>();
    if (!rig) return false;
    for (const Object* at = &object; at; at = at->Parent().Get()) {
        if (at == rig->leftHand.Get() || at == rig->rightHand.Get()) return true;
    }
    return false;
}

}  // namespace tavik
