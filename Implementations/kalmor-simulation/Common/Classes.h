#pragma once

namespace tavik {

class Registry;

/// The plant modules' shared classes.
void RegisterKalmorCommon(Registry& registry);

}  // namespace tavik
