/*
 * Lets a caller register the energy isolation module without including its classes.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterKalmorM4(Registry& registry);

}  // namespace tavik
