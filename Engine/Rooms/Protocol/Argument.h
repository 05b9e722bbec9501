#pragma once

#include <cstdint>
#include <glm/ext/quaternion_float.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <variant>
#include <vector>

namespace tavik {

using Bytes = std::vector<uint8_t>;

/// One argument of a remote call, or one streamed value: everything that the room protocol can carry.
/// The order of the alternatives is their number on the wire.
using Argument = std::variant<bool, int32_t, float, std::string, glm::vec3, glm::quat, Bytes>;

/// "bool", "int", "float", "text", "vector", "rotation" or "bytes", for messages.
const char* ArgumentTypeName(size_t index);

}  // namespace tavik
