/*
 * Declares the panels' registration call, which needs Registry only by reference.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterPlatformPanels(Registry& registry);

}  // namespace tavik
