#pragma once

namespace tavik {

class Registry;

/// The web client, the content store and the room codes.
void RegisterPlatformWeb(Registry& registry);

}  // namespace tavik
