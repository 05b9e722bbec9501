/*
 * Declares the call that adds the interaction components to a registry.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterInteraction(Registry& registry);

}  // namespace tavik
