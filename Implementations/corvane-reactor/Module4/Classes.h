#pragma once

namespace tavik {

class Registry;

/// The manway insert's module class, clip set and steps.
void RegisterCorvaneReactorModule4(Registry& registry);

}  // namespace tavik
