/*
 * Declares the functions that add the sample modules' classes to a registry.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterFurnitureSample(Registry& registry);
void RegisterInModuleSample(Registry& registry);

}  // namespace tavik
