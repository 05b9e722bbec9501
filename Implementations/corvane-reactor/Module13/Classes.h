#pragma once

namespace tavik {

class Registry;

/// The top filter: beams, filter tray panels, wedge plates and split keys, a wipe, and the filter elements.
void RegisterCorvaneReactorModule13(Registry& registry);

}  // namespace tavik
