/*
 * Offers the M9 module's registration without pulling in its simulation headers.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterKalmorM9(Registry& registry);

}  // namespace tavik
