#pragma once

namespace tavik {

class Registry;

/// The standard VQ tray at the top of the vessel: beams, gaskets, panels lowered as one, stays and keys.
void RegisterCorvaneReactorModule12(Registry& registry);

}  // namespace tavik
