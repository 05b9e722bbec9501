#pragma once

namespace tavik {

class Registry;

/// The first reactor simulation: its module classes and the steps of the bottom basket.
void RegisterCorvaneReactorFirstSimulation(Registry& registry);

}  // namespace tavik
