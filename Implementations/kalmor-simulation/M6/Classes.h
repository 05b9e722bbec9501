/*
 * Declares the M6 registration call; a forward-declared Registry suffices for its reference
 * parameter.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterKalmorM6(Registry& registry);

}  // namespace tavik
