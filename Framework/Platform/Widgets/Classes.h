#pragma once

namespace tavik {

class Registry;

/// The push buttons, the start control, the on-screen keyboard and the small widgets of world-space panels.
void RegisterPlatformWidgets(Registry& registry);
/// Their sample module.
void RegisterWidgetsSample(Registry& registry);

}  // namespace tavik
