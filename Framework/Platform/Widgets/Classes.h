#pragma once

namespace tavik {

class Registry;

/// The push buttons, the start control, the on-screen keyboard and the small widgets of world-space panels.
void RegisterPlatformWidgets(Registry& registry);

}  // namespace tavik
