/*
 * Picks the content folders from the running program's own path, falling back to paths fixed at
 * compile time when that path cannot be read or has no installed content beside it.
 */
#include "Tools/Program/ContentFolders.h"

namespace tavik {

std::vector<std::string> ContentFolders(const std::string& chosen) {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return ContentFolders(chosen, error ? std::filesystem::path{} : executable);
}

std::vector<std::string> ContentFolders(const std::string& chosen, const std::filesystem::path& executable) {
    std::string written = TAVIK_CONTENT;
    std::string made = TAVIK_GENERATED_CONTENT;
    if (!executable.empty()) {
        // `/usr/bin/tool` gives `/usr/share/tavik`.
        const std::filesystem::path installed = executable.parent_path().parent_path() / "share" / "tavik";
        std::error_code error;
        if (std::filesystem::is_directory(installed / "Content", error)) {
            written = (installed / "Content").string();
            made = (installed / "Generated").string();
        }
    }
    // `chosen` replaces the written content only; the made content still follows the installation
    // check.
    return {chosen.empty() ? written : chosen, made};
}

}  // namespace tavik
