#pragma once

namespace tavik {

class Registry;

/// What every reactor module shares: the clip set, the cleaning timers, the memory of a sub-step's
/// events and the guard for leaving.
void RegisterCorvaneReactorCommon(Registry& registry);

}  // namespace tavik
