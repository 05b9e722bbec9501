/*
 * Declares the one call that registers the belt module, with Registry only forward declared.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterKalmorM2(Registry& registry);

}  // namespace tavik
