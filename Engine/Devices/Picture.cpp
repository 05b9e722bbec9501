/*
 * Reads single pixels out of a picture's tightly packed RGBA bytes, and writes the whole of it as
 * a PNG.
 */
#include "Engine/Devices/Picture.h"

#include <stb_image_write.h>
#include <stdexcept>

#include "Engine/Core/Text.h"

namespace tavik {

std::array<uint8_t, 4> Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= size.width || y >= size.height) throw std::out_of_range{"outside the picture"};
    // At a width of 100, the pixel (3, 2) starts at byte (2 * 100 + 3) * 4 = 812.
    const size_t at = (static_cast<size_t>(y) * size.width + x) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

float Picture::Brightness(int x, int y) const {
    const auto pixel = At(x, y);
    return (pixel[0] + pixel[1] + pixel[2]) / 3.0f;
}

void Picture::WritePng(const std::string& path) const {
    if (!stbi_write_png(path.c_str(), size.width, size.height, 4, rgba.data(), size.width * 4)) {
        throw std::runtime_error{Format("cannot write the picture '{}'", path)};
    }
}

}  // namespace tavik
