/*
 * Declares the function that enters the visual classes in a registry.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterVisuals(Registry& registry);

}  // namespace tavik
