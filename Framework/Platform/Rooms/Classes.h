/*
 * Declares the one call that registers the room classes.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterPlatformRooms(Registry& registry);

}  // namespace tavik
