// What every step of the quench ring on its legs shares: its effects, and how it tells what is placed.

#include <algorithm>

#include "Implementations/corvane-reactor/Module10/Steps.h"

namespace tavik {

void Module10Step::OnEnter() {
    effects.spawn = Sound{sim->sounds->Introduction_SE, true};
    effects.pulse = Sound{sim->sounds->Blinking_SE, true};
    StartSubSteps();
}

bool Module10Step::NonePlaced(const std::vector<HandPiece>& pieces) {
    return std::ranges::all_of(
        pieces, [](const HandPiece& piece) { return piece.part->interactable->isGrabEnabled; });
}

void Module10Step::SetOwnBoxColliders(ObjectRef object, bool value) {
    for (const auto& component : object->Components())
        if (auto* collider = dynamic_cast<BoxCollider*>(component.get())) collider->SetEnabled(value);
}

}  // namespace tavik
