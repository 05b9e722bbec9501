/*
 * Offers the M8 module's registration with Registry only forward-declared, so callers need no
 * simulation headers.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterKalmorM8(Registry& registry);

}  // namespace tavik
