#pragma once

namespace tavik {

class Registry;

void RegisterUI(Registry& registry);

}  // namespace tavik
