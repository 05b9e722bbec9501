#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Registry.h"

namespace tavik {

class Content;

/// One folder of a client in Implementations, and the function that adds its classes.
struct ClassFolder {
    std::string_view path;
    void (*add)(Registry& registry);
};

/// Every such folder, in order; the build makes the list from the folders themselves.
std::span<const ClassFolder> ClassFolders();

/// What checking the content adds for the folders: each one but a client's shared Common adds the root class
/// of a module of the catalogue, else the module has no entry there. Faults are FILE:LINE: message.
std::vector<std::string> CheckClassFolders(Content& content);

}  // namespace tavik
