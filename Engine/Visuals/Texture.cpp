#include "Engine/Visuals/Texture.h"

#include <stb_image.h>

#include "Engine/Core/Content/Content.h"

namespace tavik {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_{width}, height_{height}, pixels_{std::move(rgba)} {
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
    Content& content = value.GetContent();
    return content.Cached<Texture>(name + (srgb ? "" : "#linear") + (repeat ? "" : "#clamped"), [&] {
        const auto path = content.Locate(name);
        if (!path) file.Fail("there is no picture '{}'", name);
        int width = 0, height = 0, channels = 0;
        stbi_uc* pixels = stbi_load(path->c_str(), &width, &height, &channels, 4);
        if (!pixels) file.Fail("'{}' is not a picture that can be read: {}", name, stbi_failure_reason());
        auto texture = std::make_shared<Texture>(
            width, height, std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(width) * height * 4));
        stbi_image_free(pixels);
        texture->name = name;
        texture->srgb = srgb;
        texture->repeat = repeat;
        return texture;
    });
}

}  // namespace tavik
