/*
 * Declares the call that registers the environment's component.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterPlatformEnvironment(Registry& registry);

}  // namespace tavik
