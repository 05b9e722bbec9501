#pragma once

#include <string>
#include <vector>

namespace tavik {

/// Where content is looked for: the written content (`chosen`, if given), then what the build made from it.
std::vector<std::string> ContentFolders(const std::string& chosen = {});

}  // namespace tavik
