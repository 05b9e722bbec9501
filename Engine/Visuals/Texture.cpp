/*
 * Turns picture files into textures in two steps: the file's header gives the size at once, and a
 * closure handed to the content cache decodes the pixels later. Both steps share one texture
 * object, so its size is fixed before its pixels arrive. Resizing and decoding end in `Changed`,
 * which raises the version.
 */
#include "Engine/Visuals/Texture.h"

#include <stb_image.h>

#include "Engine/Core/Content/Content.h"

namespace tavik {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_{width}, height_{height}, pixels_{std::move(rgba)} {
    // Pads a short or empty buffer with zeros and cuts a long one, so the size always matches: 2
    // by 3 pixels take 24 bytes.
    pixels_.resize(static_cast<size_t>(width) * height * 4);
}

void Texture::Resize(int width, int height) {
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * height * 4, 0);
    Changed();
}

Asset<Texture> Texture::Load(const Value& value) {
    const Value file = value.IsMap() ? value["file"] : value;
    if (value.IsMap()) value.AllowOnly({"file", "srgb", "repeat"});
    // A plain name has no options to look up.
    const bool srgb = value.IsMap() ? value["srgb"].Or(true) : true;
    const bool repeat = value.IsMap() ? value["repeat"].Or(true) : true;
    const std::string name = file.Name();
    // The options go into the cache key below, so one file asked for in two ways gives two
    // textures: `a.png` with both options off is kept as `a.png#linear#clamped`.
    Content& content = value.GetContent();
    // Its size now, its pixels when the load gets to them.
    return content.CachedInTwo<Texture>(name + (srgb ? "" : "#linear") + (repeat ? "" : "#clamped"), [&] {
        const auto path = content.Locate(name);
        if (!path) file.Fail("there is no picture '{}'", name);
        int width = 0, height = 0, channels = 0;
        if (!stbi_info(path->c_str(), &width, &height, &channels))
            file.Fail("'{}' is not a picture that can be read: {}", name, stbi_failure_reason());
        auto texture = std::make_shared<Texture>(width, height);
        texture->name = name;
        texture->srgb = srgb;
        texture->repeat = repeat;
        const auto decode = [texture, path = *path, file, name] {
            int w = 0, h = 0, n = 0;
            stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
            // The copy below reads as many bytes as the texture holds, so a picture that has
            // shrunk since its header was read would be read past its end.
            if (!pixels || w != texture->Width() || h != texture->Height()) {
                if (pixels) stbi_image_free(pixels);
                file.Fail("'{}' is not a picture that can be read: {}", name,
                          pixels ? "it changed while it was read" : stbi_failure_reason());
            }
            std::copy_n(pixels, texture->Pixels().size(), texture->Pixels().begin());
            stbi_image_free(pixels);
            texture->Changed();
        };
        return std::pair{texture, Content::Rest{decode, texture->Pixels().size()}};
    });
}

}  // namespace tavik
