#pragma once

#include "Engine/Core/Content/Value.h"

namespace tavik {

/// Parses a YAML file, given by its content name and its path, or throws a `ContentError`.
Node ParseYaml(const std::pair<const std::string, std::string>& file);

}  // namespace tavik
