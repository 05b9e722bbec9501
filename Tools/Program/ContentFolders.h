#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tavik {

/// Where content is looked for: the written content, then what the build made from it. The written
/// content is `chosen` if given; else what is installed beside this program, in `../share/tavik/Content`
/// from its folder, with the made content in `../share/tavik/Generated`; else the source tree's.
std::vector<std::string> ContentFolders(const std::string& chosen = {});
/// The same for a program at `executable`.
std::vector<std::string> ContentFolders(const std::string& chosen, const std::filesystem::path& executable);

}  // namespace tavik
