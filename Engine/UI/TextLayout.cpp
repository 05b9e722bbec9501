/*
 * Turns a string into positioned glyph quads, with line breaks, optional shrinking and alignment.
 * Make gets characters with one style each; LayOut splits them at line breaks and hands each
 * paragraph to a Breaker, which shapes it through HarfBuzz and fills lines with glyphs. LayOut
 * then stacks the baselines, and Make may repeat it at smaller scales. Until Align runs, which
 * must be once and last, pens hold x from the left edge and only the shaping offset as y, and
 * quads are empty. Text::OnPrepare runs the same path just to bring glyphs into the atlas under a
 * ration.
 */
#include "Engine/UI/TextLayout.h"

#include <hb.h>

#include "Engine/UI/FontHandles.h"

namespace tavik {
namespace {

enum class Kind { Latin, Devanagari, Neutral };

// The last neutral range holds the zero width joiners U+200C and U+200D, so they go with the
// letters before them if that font has them. What no range names is shaped as Latin.
Kind KindOf(char32_t c) {
    if ((c >= 0x0900 && c <= 0x097f) || (c >= 0xa8e0 && c <= 0xa8ff) || (c >= 0x1cd0 && c <= 0x1cff)) {
        return Kind::Devanagari;
    }
    const bool asciiLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if ((c < 0x80 && !asciiLetter) || (c >= 0x00a0 && c <= 0x00bf) || (c >= 0x2000 && c <= 0x206f)) {
        return Kind::Neutral;
    }
    return Kind::Latin;
}

// The no-break space U+00A0 is not among them, so a line does not break there.
bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

/// The script of each character: spaces, digits and punctuation go with the letters before them (or else
/// after them), so that a run stays whole, unless that font lacks them.
std::vector<Script> Scripts(std::u32string_view text, const std::vector<TextStyle>& styles) {
    std::vector<Kind> kinds(text.size());
    for (size_t i = 0; i < text.size(); ++i) kinds[i] = KindOf(text[i]);
    std::vector<Script> scripts(text.size(), Script::Latin);
    std::optional<Script> previous;
    for (size_t i = 0; i < text.size(); ++i) {
        if (kinds[i] != Kind::Neutral)
            previous = kinds[i] == Kind::Devanagari ? Script::Devanagari : Script::Latin;
        if (previous) {
            scripts[i] = *previous;
            continue;
        }
        // Reached only before the first letter: digits that open a Devanagari text look ahead and
        // become Devanagari. A text with no letters stays Latin.
        for (size_t k = i + 1; k < text.size(); ++k) {
            if (kinds[k] == Kind::Neutral) continue;
            scripts[i] = kinds[k] == Kind::Devanagari ? Script::Devanagari : Script::Latin;
            break;
        }
    }
    Fonts& fonts = Fonts::Get();
    for (size_t i = 0; i < text.size(); ++i) {
        if (kinds[i] != Kind::Neutral || scripts[i] == Script::Latin || IsSpace(text[i])) continue;
        // Glyph 0 stands for a missing glyph. Such a character moves to the Latin font, which cuts
        // the run around it.
        if (fonts.For(Script::Devanagari, styles[i].bold).GlyphOf(text[i]) == 0) scripts[i] = Script::Latin;
    }
    return scripts;
}

/// A glyph as shaped, before it has a line.
struct Shaped {
    const Font* font;
    uint32_t id;
    // Index in the paragraph, not in the whole text; Put adds the paragraph's start.
    size_t character;
    float advance;
    Vec2 offset;
    float em;
};

// Returns the glyphs in text order, with advances and offsets already in canvas units at the given
// scale. A run lasts as long as script and boldness hold; a change of size or colour does not end
// it, since each glyph takes its size from its own character.
std::vector<Shaped> Shape(std::u32string_view text, const std::vector<TextStyle>& styles, float scale) {
    std::vector<Shaped> shaped;
    if (text.empty()) return shaped;
    const std::vector<Script> scripts = Scripts(text, styles);
    Fonts& fonts = Fonts::Get();
    const float spacing = fonts.LineSpacing();
    hb_buffer_t* buffer = hb_buffer_create();
    for (size_t start = 0; start < text.size();) {
        size_t end = start + 1;
        while (end < text.size() && scripts[end] == scripts[start] && styles[end].bold == styles[start].bold)
            ++end;
        const Font& font = fonts.For(scripts[start], styles[start].bold);
        hb_buffer_clear_contents(buffer);
        // The whole paragraph is given as context, so that a run that a tag splits still joins up.
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()),
                            static_cast<int>(text.size()), static_cast<unsigned>(start),
                            static_cast<int>(end - start));
        const bool devanagari = font.script == Script::Devanagari;
        // Clearing the buffer also drops its direction, script and language, so each run sets them
        // again.
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, devanagari ? HB_SCRIPT_DEVANAGARI : HB_SCRIPT_LATIN);
        hb_buffer_set_language(buffer, hb_language_from_string(devanagari ? "hi" : "en", -1));
        hb_shape(font.handles->shaping, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        for (unsigned i = 0; i < count; ++i) {
            // HarfBuzz numbers clusters by position in the whole array it was given, so this
            // indexes the paragraph without adding start.
            const size_t character = infos[i].cluster;
            // Style sizes run from line to line: 36 with a line spacing of 1.2 em makes an em of
            // 30, and at 1000 font units to the em each unit is 0.03.
            const float em = styles[character].size * scale / spacing;
            const float unit = em / font.unitsPerEm;
            shaped.push_back({&font, infos[i].codepoint, character, positions[i].x_advance * unit,
                              Vec2{positions[i].x_offset, positions[i].y_offset} * unit, em});
        }
        start = end;
    }
    hb_buffer_destroy(buffer);
    return shaped;
}

// Fills the layout line by line with a pen that moves right. StartLine and EndLine come in pairs,
// so sizes_ and heights_ get one entry for each line, which LayOut relies on when it stacks them.
class Breaker {
public:
    Breaker(TextLayout& layout, const TextLayout::Settings& settings, float scale)
        : layout_{layout}, width_{settings.size.x}, wrap_{settings.wrap}, scale_{scale} {}

    void Paragraph(std::u32string_view text, const std::vector<TextStyle>& styles, const TextStyle& end) {
        text_ = text;
        styles_ = &styles;
        const std::vector<Shaped> shaped = Shape(text, styles, scale_);
        // An empty paragraph still makes a line, with the size of the style passed for its end.
        StartLine(styles.empty() ? end : styles.front());
        // A segment is a word and the spaces after it.
        for (size_t first = 0; first < shaped.size();) {
            size_t wordEnd = first;
            while (wordEnd < shaped.size() && !IsSpace(text[shaped[wordEnd].character])) ++wordEnd;
            size_t segmentEnd = wordEnd;
            while (segmentEnd < shaped.size() && IsSpace(text[shaped[segmentEnd].character])) ++segmentEnd;
            PlaceWord(shaped, first, wordEnd);
            // Spaces are placed without a width check and are not ink: at the end of a line they
            // may hang past the edge, but they do not move its right end.
            for (size_t i = wordEnd; i < segmentEnd; ++i) Put(shaped[i], false);
            first = segmentEnd;
        }
        EndLine(end);
    }

private:
    void StartLine(const TextStyle& style) {
        layout_.lines.push_back({.firstGlyph = layout_.glyphs.size()});
        indent_ = style.indent * width_;
        x_ = indent_;
        lineSize_ = style.size * scale_;
        inkEnd_ = x_;
    }

    void EndLine(const TextStyle& style) {
        TextLayout::Line& line = layout_.lines.back();
        line.glyphCount = layout_.glyphs.size() - line.firstGlyph;
        line.right = inkEnd_;
        line.left = line.glyphCount > 0 ? layout_.glyphs[line.firstGlyph].pen.x : indent_;
        sizes_.push_back(lineSize_);
        heights_.push_back(style.lineHeight);
    }

    /// Where the pen will stand for this glyph: an indent that begins here moves it on.
    float PenFor(const Shaped& glyph, float x) const {
        const float indent = (*styles_)[glyph.character].indent * width_;
        // At a width of 400, an indent of 25% that begins with the pen at 60 moves it to 100; with
        // the pen at 150 it changes nothing, as an indent does not pull the pen back.
        return indent != indent_ ? std::max(x, indent) : x;
    }

    float Measure(const std::vector<Shaped>& shaped, size_t first, size_t end) const {
        float x = x_;
        for (size_t i = first; i < end; ++i) x = PenFor(shaped[i], x) + shaped[i].advance;
        return x;
    }

    void PlaceWord(const std::vector<Shaped>& shaped, size_t first, size_t end) {
        if (first == end) return;
        const bool lineEmpty = layout_.glyphs.size() == layout_.lines.back().firstGlyph;
        // A word that does not fit moves whole to a new line: at a width of 100 with the pen at
        // 60, a word of 50 would end at 110. On an empty line that would gain nothing, so the word
        // goes straight to the cluster loop.
        if (wrap_ && !lineEmpty && Measure(shaped, first, end) > width_ + kSlack) Break(shaped[first]);
        for (size_t i = first; i < end;) {
            // Clusters stay whole: a conjunct is never split over two lines.
            size_t clusterEnd = i + 1;
            while (clusterEnd < end && shaped[clusterEnd].character == shaped[i].character) ++clusterEnd;
            // Checked again for each cluster, so that one wider than the line does not leave an
            // empty line before it.
            const bool empty = layout_.glyphs.size() == layout_.lines.back().firstGlyph;
            if (wrap_ && !empty && Measure(shaped, i, clusterEnd) > width_ + kSlack) Break(shaped[i]);
            for (size_t k = i; k < clusterEnd; ++k) Put(shaped[k], true);
            i = clusterEnd;
        }
    }

    void Break(const Shaped& next) {
        // The finished line takes the line height of the character that opens the next one.
        EndLine((*styles_)[next.character]);
        StartLine((*styles_)[next.character]);
    }

    void Put(const Shaped& shaped, bool ink) {
        const TextStyle& style = (*styles_)[shaped.character];
        // Must come before indent_ is updated, as PenFor tells a new indent by its difference from
        // the old one.
        x_ = PenFor(shaped, x_);
        indent_ = style.indent * width_;
        TextLayout::Glyph glyph{.font = shaped.font,
                                .id = shaped.id,
                                .character = offset_ + shaped.character,
                                .pen = {x_ + shaped.offset.x, shaped.offset.y},
                                .advance = shaped.advance,
                                .color = style.color};
        glyph.entry = GlyphAtlas::Get().Find(*shaped.font, shaped.id);
        glyph.em = shaped.em;
        layout_.glyphs.push_back(glyph);
        x_ += shaped.advance;
        if (ink) inkEnd_ = x_;
        lineSize_ = std::max(lineSize_, style.size * scale_);
    }

public:
    // Lets a word exactly as wide as the line stay on it when the summed advances round slightly
    // up.
    static constexpr float kSlack = 1e-3f;
    /// Each line's size and line height, for placing the lines one below another.
    std::vector<float> sizes_, heights_;
    // Where the current paragraph starts in the whole text; LayOut sets it before each call to
    // Paragraph.
    size_t offset_ = 0;

private:
    TextLayout& layout_;
    float width_;
    bool wrap_;
    float scale_;
    std::u32string_view text_;
    const std::vector<TextStyle>* styles_ = nullptr;
    float x_ = 0, indent_ = 0, lineSize_ = 0, inkEnd_ = 0;
};

TextLayout LayOut(const RichText& rich, const TextLayout::Settings& settings, float scale) {
    TextLayout layout;
    layout.scale = scale;
    Breaker breaker{layout, settings, scale};
    const std::u32string_view all = rich.characters;
    size_t start = 0;
    while (true) {
        // With no further line break find returns npos, and the minimum makes it the end of the
        // text. A text that ends in a line break gets one more, empty paragraph.
        const size_t end = std::min(all.find(U'\n', start), all.size());
        const std::vector<TextStyle> styles(rich.styles.begin() + static_cast<std::ptrdiff_t>(start),
                                            rich.styles.begin() + static_cast<std::ptrdiff_t>(end));
        // A paragraph's last line takes the line height in force at its line break.
        const TextStyle& last = end < all.size()                      ? rich.styles[end]
                                : !rich.styles.empty() && end > start ? rich.styles[end - 1]
                                                                      : settings.style;
        breaker.offset_ = start;
        breaker.Paragraph(all.substr(start, end - start), styles, last);
        if (end >= all.size()) break;
        start = end + 1;
    }

    // Lines one below another; the first one's letters reach up to the top.
    const Font& latin = Fonts::Get().For(Script::Latin, false);
    const float spacing = Fonts::Get().LineSpacing();
    const auto& sizes = breaker.sizes_;
    // The regular Latin font sets the top for every script, so the first baseline depends on the
    // size alone. There is a first line even for empty text, so front() is valid.
    float baseline = -sizes.front() * latin.ascender / spacing;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        layout.lines[i].baseline = baseline;
        const float next = i + 1 < sizes.size() ? sizes[i + 1] : sizes[i];
        // The larger of two neighbours sets the gap: sizes 36 and 48 at a line height of 1 lie 48
        // apart.
        if (i + 1 < layout.lines.size()) baseline -= std::max(sizes[i], next) * breaker.heights_[i];
    }
    layout.extent.y = -baseline + sizes.back() * latin.descender / spacing;
    for (const TextLayout::Line& line : layout.lines) layout.extent.x = std::max(layout.extent.x, line.right);
    return layout;
}

void Align(TextLayout& layout, const TextLayout::Settings& settings) {
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    // Text of 40 in a height of 100 goes down by 30 in the middle row and by 60 in the bottom row;
    // text taller than the rectangle gets a negative shift there and rises above it.
    const float down = row == 0 ? 0 : (settings.size.y - layout.extent.y) * (row == 1 ? 0.5f : 1.0f);
    for (TextLayout::Line& line : layout.lines) {
        // The right end is measured from the rectangle's left edge, so an indent counts as part of
        // the line's width.
        const float across = column == 0 ? 0 : (settings.size.x - line.right) * (column == 1 ? 0.5f : 1.0f);
        line.baseline -= down;
        line.left += across;
        line.right += across;
        for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
            TextLayout::Glyph& glyph = layout.glyphs[i];
            glyph.pen += Vec2{across, line.baseline};
            // Units for one atlas pixel: an entry's left and top are in ems, its width and height
            // in pixels.
            const float pixel = glyph.em / GlyphAtlas::kEm;
            glyph.min.x = glyph.pen.x + glyph.entry.left * glyph.em;
            glyph.max.x = glyph.min.x + static_cast<float>(glyph.entry.width) * pixel;
            glyph.max.y = glyph.pen.y + glyph.entry.top * glyph.em;
            glyph.min.y = glyph.max.y - static_cast<float>(glyph.entry.height) * pixel;
        }
    }
}

}  // namespace

// Line height and indent keep the defaults of TextStyle, so only tags change them.
TextLayout::Settings TextLayout::SettingsOf(const Text& text) {
    return {.style = {.bold = text.bold, .color = text.color, .size = text.fontSize},
            .size = text.size,
            .alignment = text.alignment,
            .wrap = text.wrap,
            .autoSize = text.autoSize,
            .richText = text.richText};
}

bool Text::OnPrepare(size_t budget, size_t& spent) {
    // Rasterising a glyph and making its field costs about as much as reading three components.
    constexpr size_t kWorkPerGlyph = 3;
    GlyphAtlas& atlas = GlyphAtlas::Get();
    const size_t before = atlas.Count();
    // A budget of 12 allows 4 glyphs; one below 3 still allows 1, so that the work moves on.
    atlas.Ration(std::max<size_t>(budget / kWorkPerGlyph, 1));
    try {
        TextLayout::Make(*this);
    } catch (...) {
        // The ration must end on this path too, or it would stay in force after the call.
        atlas.EndRation();
        throw;
    }
    const bool whole = atlas.EndRation();
    spent += (atlas.Count() - before) * kWorkPerGlyph;
    return whole;
}

TextLayout TextLayout::Make(const Text& text) {
    return Make(text.text, SettingsOf(text));
}

TextLayout TextLayout::Make(std::string_view text, const Settings& settings) {
    RichText rich;
    if (settings.richText) {
        rich = RichText::Parse(text, settings.style);
    } else {
        rich.characters = DecodeUtf8(text);
        // Characters and styles must be equally long, as the layout indexes both by the same
        // position.
        rich.styles.assign(rich.characters.size(), settings.style);
    }
    TextLayout layout = LayOut(rich, settings, 1);
    // Shrinks by 5% of the style's size at a time, from 95% to 50%; the small allowance keeps
    // rounding in the repeated subtraction from losing the last step. The layout at 50% stays even
    // if it is still too large.
    for (float scale = 0.95f; settings.autoSize && scale >= 0.5f - 1e-4f; scale -= 0.05f) {
        if (layout.extent.y <= settings.size.y && layout.extent.x <= settings.size.x + Breaker::kSlack) break;
        layout = LayOut(rich, settings, scale);
    }
    Align(layout, settings);
    return layout;
}

Vec2 TextLayout::CaretAt(size_t index) const {
    for (const Line& line : lines) {
        for (size_t i = line.firstGlyph; i < line.firstGlyph + line.glyphCount; ++i) {
            // An index inside a cluster goes on to the next one: with clusters at 0 and 3, index 1
            // gives the place of 3.
            if (glyphs[i].character >= index) return {glyphs[i].pen.x, line.baseline};
        }
    }
    // Empty text has one line without glyphs, whose left already holds the alignment.
    if (glyphs.empty())
        return {lines.empty() ? 0 : lines.back().left, lines.empty() ? 0 : lines.back().baseline};
    const Glyph& last = glyphs.back();
    return {last.pen.x + last.advance, lines.back().baseline};
}

}  // namespace tavik
