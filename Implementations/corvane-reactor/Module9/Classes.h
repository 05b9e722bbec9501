#pragma once

namespace tavik {

class Registry;

/// The standard quench tray, its quench line and its manway.
void RegisterCorvaneReactorModule9(Registry& registry);

}  // namespace tavik
