#pragma once

namespace tavik {

class Registry;

/// The tray's panels, clamps and keys.
void RegisterCorvaneReactorModule3(Registry& registry);

}  // namespace tavik
