#pragma once

#include <map>
#include <optional>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Fonts.h"
#include "Engine/Visuals/Texture.h"

namespace tavik {

/// The glyphs that texts have needed, drawn as signed distance fields into one texture, which grows as more
/// are needed. The distance lies in the alpha channel: 0.5 is the glyph's edge, higher is inside. A field
/// stays sharp however large the glyph is drawn.
class GlyphAtlas {
public:
    /// Pixels in an em, as glyphs are drawn into the atlas.
    static constexpr int kEm = 48;
    /// How far the field reaches beyond the outline, in atlas pixels.
    static constexpr int kSpread = 6;

    struct Entry {
        /// In atlas pixels; empty for a glyph with no outline, such as a space.
        int x = 0, y = 0, width = 0, height = 0;
        /// From the pen on the baseline to the bitmap's upper left corner, in ems; y upwards.
        float left = 0, top = 0;
    };

    static GlyphAtlas& Get();

    GlyphAtlas();
    const Entry& Find(const Font& font, uint32_t glyph);
    /// How many glyphs have been drawn.
    size_t Count() const { return entries_.size(); }
    /// Until `EndRation`, draws at most so many more glyphs; those past it are found empty and not kept.
    void Ration(size_t glyphs) { ration_ = glyphs; }
    /// Returns whether every glyph asked for was drawn.
    bool EndRation() {
        ration_.reset();
        return !std::exchange(rationCut_, false);
    }
    const Asset<Texture>& GetTexture() const { return texture_; }
    /// Changes whenever the atlas has grown, and with it every glyph's texture coordinates.
    unsigned SizeVersion() const { return sizeVersion_; }

private:
    Entry Draw(const Font& font, uint32_t glyph);
    void Place(Entry& entry);
    void Grow();

    Asset<Texture> texture_;
    std::map<std::pair<const void*, uint32_t>, Entry> entries_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    unsigned sizeVersion_ = 0;
    std::optional<size_t> ration_;
    bool rationCut_ = false;
};

}  // namespace tavik
