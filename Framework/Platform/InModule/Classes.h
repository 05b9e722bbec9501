/*
 * Declares the call that registers the in-module menu's components.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterPlatformInModule(Registry& registry);

}  // namespace tavik
