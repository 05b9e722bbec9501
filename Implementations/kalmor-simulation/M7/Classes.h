/*
 * Declares the one call that adds the fire-watch module to a registry.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterKalmorM7(Registry& registry);

}  // namespace tavik
