#pragma once

namespace tavik {

class Registry;

/// The upper catalyst support grid: main beams, grid panels, gaskets and two wipes.
void RegisterCorvaneReactorModule11(Registry& registry);

}  // namespace tavik
