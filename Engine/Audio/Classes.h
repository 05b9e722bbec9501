#pragma once

namespace tavik {

class Registry;

void RegisterAudio(Registry& registry);

}  // namespace tavik
