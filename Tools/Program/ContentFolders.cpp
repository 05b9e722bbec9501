#include "App/ContentFolders.h"

namespace tavik {

std::vector<std::string> ContentFolders(const std::string& chosen) {
    return {chosen.empty() ? TAVIK_CONTENT : chosen, TAVIK_GENERATED_CONTENT};
}

}  // namespace tavik
