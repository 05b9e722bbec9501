#pragma once

namespace tavik {

class Registry;

/// The top inlet device.
void RegisterCorvaneReactorModule14(Registry& registry);

}  // namespace tavik
