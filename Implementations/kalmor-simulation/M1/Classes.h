/*
 * Declares the one call that registers the M1 module's classes.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterKalmorM1(Registry& registry);

}  // namespace tavik
