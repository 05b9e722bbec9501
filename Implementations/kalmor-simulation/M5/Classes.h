/*
 * Declares the module's one registration call, with Registry only forward-declared.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterKalmorM5(Registry& registry);

}  // namespace tavik
