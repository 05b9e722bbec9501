#pragma once

namespace tavik {

class Registry;

/// The posting of evaluation answers to the training service.
void RegisterPlatformEvaluation(Registry& registry);

}  // namespace tavik
