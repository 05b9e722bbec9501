#pragma once

namespace tavik {

class Registry;

/// The reactor's internals for one who trains alone.
void RegisterCorvaneReactorSingleUser(Registry& registry);

}  // namespace tavik
