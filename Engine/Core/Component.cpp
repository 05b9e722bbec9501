/*
 * Runs a component's hooks as its state changes: `Refresh` brings it in line with its switch and
 * its object, and `Retire` ends it for good.
 */
#include "Engine/Core/Component.h"

#include <atomic>

#include "Engine/Core/World.h"

namespace tavik {

uint64_t Component::NewSerial() {
    static std::atomic<uint64_t> made{0};
    return ++made;
}

void Component::SetEnabled(bool on) {
    enabled = on;
    Refresh();
}

void Component::Destroy() {
    GetWorld().doomedComponents_.emplace_back(this);
}

void Component::Refresh(std::vector<Component*> components) {
    // The sort is stable, so components of equal order keep the order they came in.
    std::ranges::stable_sort(components, {}, &Component::ExecutionOrder);
    for (Component* component : components) component->Refresh();
}

// Any hook may switch anything, this object included, so the state is read anew after each.
void Component::Refresh() {
    if (retired_) return;
    // The flag is set before the hook runs, so a `Refresh` from within `OnCreate` does not create
    // it twice.
    if (object_->IsActive() && !std::exchange(created_, true)) Guarded([this] { OnCreate(); });

    const bool live = enabled && object_->IsActive();
    if (std::exchange(live_, live) == live) return;
    if (live && !started_) GetWorld().unstarted_.emplace_back(this);
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(retired_, true)) return;
    if (std::exchange(live_, false)) Guarded([this] { OnDisable(); });
    if (created_) Guarded([this] { OnDestroy(); });
}

}  // namespace tavik
