/*
 * Declares the kit's registration call, which needs Registry only by reference.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterPlatformPpe(Registry& registry);

}  // namespace tavik
