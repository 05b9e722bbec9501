/*
 * Declares the module's registration with Registry only named, not included.
 */
#pragma once

namespace tavik {

class Registry;
void RegisterCorvaneReactorModule5(Registry& registry);

}  // namespace tavik
