/*
 * Lets a caller register the walkway module without including its classes.
 */
#pragma once

namespace tavik {

class Registry;

void RegisterKalmorM3(Registry& registry);

}  // namespace tavik
