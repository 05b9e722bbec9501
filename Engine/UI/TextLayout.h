#pragma once

#include "Engine/UI/GlyphAtlas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RichText.h"

namespace tavik {

/// A text shaped, broken into lines and aligned within its rectangle.
///
/// The text is split into runs of one script and one style, and each run is shaped in its own font, so that
/// Devanagari forms its conjuncts, vowel signs and reph while Latin beside it keeps its own letters. Lines
/// break at spaces; a word wider than the whole line breaks between its clusters.
struct TextLayout {
    struct Glyph {
        const Font* font = nullptr;
        uint32_t id = 0;
        /// The character that its cluster starts at.
        size_t character = 0;
        /// Its pen position on the baseline, and its quad, in units from the rectangle's upper left
        /// corner, y upwards.
        Vec2 pen{0};
        Vec2 min{0}, max{0};
        float advance = 0;
        /// Units in an em.
        float em = 0;
        GlyphAtlas::Entry entry;
        Color color;
    };
    struct Line {
        float baseline = 0;
        float left = 0, right = 0;
        size_t firstGlyph = 0, glyphCount = 0;
    };

    struct Settings {
        TextStyle style;
        Vec2 size{100, 100};
        Text::Align alignment = Text::Align::TopLeft;
        bool wrap = true;
        bool autoSize = false;
        bool richText = true;
    };

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    /// The text's own extent, from the top of the first line to the bottom of the last, and its widest line.
    Vec2 extent{0};
    /// The share of the style's size that `autoSize` chose.
    float scale = 1;

    static TextLayout Make(std::string_view text, const Settings& settings);
    static TextLayout Make(const Text& text);
    /// The settings that a text element asks for.
    static Settings SettingsOf(const Text& text);
    /// Where the caret stands before character `index` of the plain text: x from the left and the baseline.
    Vec2 CaretAt(size_t index) const;
};

}  // namespace tavik
