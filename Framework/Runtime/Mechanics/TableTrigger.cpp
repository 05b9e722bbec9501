/*
 * Decides when an item inside the trigger counts as placed, and shows or hides the marking. The
 * base class keeps the list of occupants and asks CheckIfEntered about them; since the answer can
 * change while an item stays inside, OnLateFrame has waiting items asked about again.
 */
#include "Framework/Runtime/Mechanics/TableTrigger.h"

#include <cmath>

#include "Engine/Physics/Rigidbody.h"

namespace tavik {
namespace {

/// Faster than this, in metres or radians a second, an item is still moving.
constexpr float kStill = 0.05f;

bool Moving(Vec3 velocity) {
    // A vector with a single NaN also counts as still, because its length is NaN and the
    // comparison is false.
    return !TableTrigger::IsVectorNaN(velocity) && glm::length(velocity) > kStill;
}

}  // namespace

void TableTrigger::OnCreate() {
    // The base call collects the triggers and subscribes to their relays; without it no occupant
    // on a child trigger would be noticed.
    TriggerHandler::OnCreate();
    _renderers = GetObject().GetAllInChildren<MeshRenderer>(Search::All);
    ShowRenderers(false);
}

bool TableTrigger::CheckIfEntered(const TriggerInfo& data) const {
    if (data.Hand || !data.Item) return false;
    const Ref<Interactable> interactable = data.Item->interactableObj;
    if (!interactable) return true;
    if (interactable->IsGrabbed()) return false;
    const Ref<Rigidbody> body = interactable->Body();
    // Without a body there is no velocity to test, so not being held is enough.
    if (!body || _ignorePhysics) return true;
    // The limit on turning is 0.05 radians a second.
    return !Moving(body->Velocity()) && !Moving(glm::radians(body->AngularVelocity()));
}

void TableTrigger::StartPulse(int loops, float pulseInterval, std::optional<Color> highlightColor) {
    if (_highlighter) _highlighter->StartPulse(loops, pulseInterval, highlightColor);
}

void TableTrigger::StopPulse() {
    if (_highlighter) _highlighter->StopPulse();
    ShowRenderers(false);
}

void TableTrigger::ShowRenderers(bool show) {
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        if (renderer) renderer->SetEnabled(show);
    }
}

}  // namespace tavik
