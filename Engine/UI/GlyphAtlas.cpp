/*
 * Draws each glyph once, on first request, and remembers where it lies in a shared texture. `Find`
 * answers from its map or calls `Draw`, which renders the glyph, has `Place` reserve room on the
 * current shelf, and writes the field's values into the alpha channel. `Place` starts a new shelf
 * when a row is full and calls `Grow` when the texture is too low.
 */
#include "Engine/UI/GlyphAtlas.h"

#include <cstring>

#include "Engine/Core/ClassWide.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/DistanceField.h"
#include "Engine/UI/FontHandles.h"

namespace tavik {
namespace {

constexpr int kWidth = 1024;
constexpr int kPadding = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::Get() {
    return PerWorld<GlyphAtlas>();
}

GlyphAtlas::GlyphAtlas() : texture_{std::make_shared<Texture>(kWidth, 256)} {
    texture_->srgb = false;
    texture_->repeat = false;
    texture_->mipmaps = false;
    texture_->name = "glyph atlas";
    for (size_t i = 0; i < texture_->Pixels().size(); i += 4) std::memset(&texture_->Pixels()[i], 255, 3);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Font& font, uint32_t glyph) {
    // The font's address is part of the key, so a font has to stay where it is for as long as the
    // atlas is used.
    const auto key = std::pair{static_cast<const void*>(&font), glyph};
    if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
    if (ration_) {
        // This shared empty entry never enters the map, so a later call can still draw the glyph.
        // Glyphs already in the map cost nothing from the ration.
        static const Entry kLeftOut;
        if (*ration_ == 0) {
            rationCut_ = true;
            return kLeftOut;
        }
        --*ration_;
    }
    // References into a `std::map` survive later insertions, so drawing more glyphs leaves earlier
    // results valid.
    return entries_.emplace(key, Draw(font, glyph)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Draw(const Font& font, uint32_t glyph) {
    const FT_Face face = font.handles->face;
    FT_Set_Pixel_Sizes(face, 0, kEm);
    Entry entry;
    // The outline rasterised first, and the distance field made from its pixels: many times faster than a
    // field made straight from the outline, which would hold up the first frame of a scene full of text.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING) != 0 || face->glyph->outline.n_points == 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        // `Find` stores the empty entry as well, so a space is not loaded again.
        return entry;
    }
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return entry;
    const DistanceField field = DistanceField::Of(bitmap.buffer, static_cast<int>(bitmap.width),
                                                  static_cast<int>(bitmap.rows), bitmap.pitch, kSpread);
    entry.width = field.width;
    entry.height = field.height;
    // The field begins `kSpread` pixels left of and above the bitmap: a `bitmap_left` of 3 gives
    // (3 - 6) / 48 = -0.0625 em.
    entry.left = static_cast<float>(face->glyph->bitmap_left - kSpread) / kEm;
    entry.top = static_cast<float>(face->glyph->bitmap_top + kSpread) / kEm;
    Place(entry);
    auto& pixels = texture_->Pixels();
    for (int row = 0; row < entry.height; ++row) {
        // Steps by the field's own width, because `Place` may have narrowed `entry.width`.
        const uint8_t* source = &field.values[static_cast<size_t>(row) * field.width];
        for (int column = 0; column < entry.width; ++column) {
            pixels[((static_cast<size_t>(entry.y) + row) * kWidth + entry.x + column) * 4 + 3] =
                source[column];
        }
    }
    texture_->Changed();
    return entry;
}

void GlyphAtlas::Place(Entry& entry) {
    if (entry.width + kPadding > kWidth) {
        Log::Warning("a glyph of {} pixels is too wide for the atlas", entry.width);
        entry.width = kWidth - kPadding;
    }
    // With `shelfX_` at 1000, a glyph 30 wide would need 1031 of the 1024 pixels, so it opens a
    // new shelf below the tallest glyph of this one.
    if (shelfX_ + entry.width + kPadding > kWidth) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    while (shelfY_ + entry.height + kPadding > texture_->Height()) Grow();
    entry.x = shelfX_ + kPadding;
    entry.y = shelfY_ + kPadding;
    shelfX_ += entry.width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, entry.height + kPadding);
}

void GlyphAtlas::Grow() {
    // Rows keep their place, so the pixels carry over as they are; only the texture coordinates change.
    std::vector<uint8_t> pixels = std::move(texture_->Pixels());
    const int height = texture_->Height() * 2;
    texture_->Resize(kWidth, height);
    std::memcpy(texture_->Pixels().data(), pixels.data(), pixels.size());
    // The new rows get white colour as in the constructor; only alpha differs between pixels.
    for (size_t i = pixels.size(); i < texture_->Pixels().size(); i += 4) {
        std::memset(&texture_->Pixels()[i], 255, 3);
    }
    ++sizeVersion_;
}

}  // namespace tavik
