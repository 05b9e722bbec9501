#pragma once

namespace tavik {

class Registry;

/// The platform object, its sign-in flows and the main menu.
void RegisterPlatformMenus(Registry& registry);

}  // namespace tavik
