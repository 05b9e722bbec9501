/*
 * Declares the module's registration; Registry is only forward-declared, which is enough for a
 * reference.
 */
#pragma once

namespace tavik {

class Registry;
void RegisterCorvaneReactorModule6(Registry& registry);

}  // namespace tavik
