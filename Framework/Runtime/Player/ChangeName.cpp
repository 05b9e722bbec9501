/*
 * Renames the object once, at start, from the view found through its parents; without one the name
 * stays.
 */
#include "Framework/Runtime/Player/ChangeName.h"

#include "Engine/Core/Text.h"

namespace tavik {

void ChangeName::OnStart() {
    const Ref<NetworkView> view = GetObject().GetInParents<NetworkView>();
    if (!view) return Log::Warning("{} has no network view to be named after", GetObject().Path());
    GetObject().name = Format("ActorNumber {}", view->OwnerActor());
}

}  // namespace tavik
