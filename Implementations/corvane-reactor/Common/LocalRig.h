#pragma once

#include "Framework/Runtime/Player/PlayerRig.h"

namespace tavik {

/// The rig of the local player, which every reactor module's teleports and fades use. Without a spawner,
/// a local player or its rig, the module cannot train anyone: it throws.
Ref<PlayerRig> LocalRig();

}  // namespace tavik
