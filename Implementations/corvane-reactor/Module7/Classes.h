#pragma once

namespace tavik {

class Registry;

/// The standard VQ tray: main beams, closing plates, gaskets, panels, wedge stays and split keys.
void RegisterCorvaneReactorModule7(Registry& registry);

}  // namespace tavik
