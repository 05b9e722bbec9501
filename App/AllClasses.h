#pragma once

#include "Engine/Core/Registry.h"

namespace tavik {

/// Every class that the application's content may name.
std::shared_ptr<Registry> AllClasses();

}  // namespace tavik
