/*
 * Declares the call that registers the animation classes with a registry.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterAnimation(Registry& registry);

}  // namespace tavik
