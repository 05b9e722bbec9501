#pragma once

#include "Engine/Core/Component.h"

namespace tavik {

/// Marks an object that the local player is touching now; `NetOwnershipTransfer` adds and removes it.
class InteractableOwnerTag : public Component {};

}  // namespace tavik
