#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tavik {

struct Size {
    int width = 0;
    int height = 0;

    float Aspect() const { return height > 0 ? static_cast<float>(width) / height : 1.0f; }
    bool operator==(const Size&) const = default;
};

/// A drawn picture as it is shown: row by row from the top, four bytes a pixel (sRGB red, green, blue,
/// alpha).
struct Picture {
    Size size;
    std::vector<uint8_t> rgba;

    std::array<uint8_t, 4> At(int x, int y) const;
    /// The mean of the red, green and blue bytes of a pixel, from 0 to 255.
    float Brightness(int x, int y) const;
    /// Throws if the file cannot be written.
    void WritePng(const std::string& path) const;
};

}  // namespace tavik
