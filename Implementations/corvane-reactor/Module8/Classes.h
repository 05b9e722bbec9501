#pragma once

namespace tavik {

class Registry;

/// The standard tray's panels and keys.
void RegisterCorvaneReactorModule8(Registry& registry);

}  // namespace tavik
