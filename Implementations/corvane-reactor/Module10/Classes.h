#pragma once

namespace tavik {

class Registry;

/// The quench ring on its support legs.
void RegisterCorvaneReactorModule10(Registry& registry);

}  // namespace tavik
