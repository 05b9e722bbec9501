#pragma once

#include <cstdint>
#include <string>

namespace tavik {

/// Draws from the system's cryptographic source: for what others must not guess, such as keys, device
/// identifiers and room codes. (The world's own random source is seeded, so that runs repeat.)
struct SecureRandom {
    /// Uniform over 0 to `bound` - 1, without the bias of a remainder.
    static uint32_t Below(uint32_t bound);
    static std::string Bytes(size_t count);
    /// `count` random bytes as lower-case hexadecimal.
    static std::string Hex(size_t count);
};

}  // namespace tavik
