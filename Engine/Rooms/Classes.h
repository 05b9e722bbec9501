#pragma once

namespace tavik {

class Registry;

void RegisterRooms(Registry& registry);

}  // namespace tavik
