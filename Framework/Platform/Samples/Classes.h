#pragma once

namespace tavik {

class Registry;

void RegisterFurnitureSample(Registry& registry);

}  // namespace tavik
