#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Record.h"

namespace tavik {

/// A picture in memory, row by row from the top, four bytes a pixel (red, green, blue, alpha).
///
/// Textures come from picture files, or are written at run time: a font atlas, a video frame, what a camera
/// sees. Whoever changes the pixels calls `Changed`, so that a renderer knows to take them again.
class Texture {
public:
    Texture() = default;
    Texture(int width, int height, std::vector<uint8_t> rgba = {});

    /// A PNG or JPEG file below the content folders: `textures/steel.png`, or `{file: ..., srgb: false}`.
    static Asset<Texture> Load(const Value& value);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    std::vector<uint8_t>& Pixels() { return pixels_; }
    void Resize(int width, int height);
    void Changed() { ++version_; }
    unsigned Version() const { return version_; }

    /// Colours are stored as a colour picker shows them; a mask or a distance field is not.
    bool srgb = true;
    /// Whether lookups outside 0 to 1 repeat the picture, or stop at its edge.
    bool repeat = true;
    /// Whether it is drawn small through smaller copies of itself, each the average of the one before. A
    /// distance field is not: averaged, the distances of a thin stroke fall below its edge, and it vanishes.
    bool mipmaps = true;
    /// Where the texture came from, for messages.
    std::string name;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    unsigned version_ = 0;
};

}  // namespace tavik
