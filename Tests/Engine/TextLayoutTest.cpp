/*
 * Checks how tagged text is read into styled characters and how these become glyphs in lines.
 * RichText::Parse gives one style per character; TextLayout::Make takes the text with its settings
 * and returns glyphs, each with its font, id, position and source character, and lines that refer
 * to ranges of them. The Devanagari tests compare the result with what a plain lookup per
 * character would give. Heights grow upwards, so a later line has a smaller baseline.
 */
#include "Engine/UI/TextLayout.h"
#include "Tests/Support/TestWorld.h"

namespace tavik {
namespace {

// At size 40 the default width keeps the short sentences here on one line, so a test sees wrapping
// only if it passes a smaller width.
TextLayout::Settings Wide(float width = 4000) {
    return {.style = {.size = 40}, .size = {width, 1000}};
}

// In drawing order. Glyph 0 is a font's sign for a missing character, which is why tests look for
// it in this list.
std::vector<uint32_t> Ids(const TextLayout& layout) {
    std::vector<uint32_t> ids;
    for (const auto& glyph : layout.glyphs) ids.push_back(glyph.id);
    return ids;
}

TEST(RichText, ReadsItsTagsAndReturnsToTheStyleBeforeEachWhenItCloses) {
    const TextStyle base{.color = {1, 1, 1}, .size = 40};
    // The tags overlap on purpose: `</b>` closes while the colour and size opened inside it stay
    // in force. `<i>` is not a tag known here and `1<2` is none at all, so both stay in the text.
    const RichText rich =
        RichText::Parse("a<b>b<color=#ff0000>c<size=50%>d</b>e</size>f</color>g<i>h</i> 1<2", base);
    EXPECT_EQ(EncodeUtf8(rich.characters), "abcdefg<i>h</i> 1<2");
    const auto style = [&](size_t i) { return rich.styles[i]; };
    EXPECT_EQ(style(0), base);
    EXPECT_TRUE(style(1).bold);
    EXPECT_EQ(style(2).color, (Color{1, 0, 0}));
    EXPECT_TRUE(style(3).bold);
    // 50% of the base size of 40. At `e` the bold is gone but the size remains, at `f` only the
    // colour is left, and `g` is back to the base.
    EXPECT_EQ(style(3).size, 20);
    EXPECT_FALSE(style(4).bold);
    EXPECT_EQ(style(4).size, 20);
    EXPECT_EQ(style(5).size, 40);
    EXPECT_EQ(style(5).color, (Color{1, 0, 0}));
    EXPECT_EQ(style(6), base);
    // Bytes that are not UTF-8 show as the replacement character.
    EXPECT_EQ(RichText::Parse("a\xff", base).characters, U"a\ufffd");
}

TEST(TextLayout, ShapesTheScoreSentenceWithItsConjunctsAndNoMissingGlyph) {
    TestWorld world;
    const std::string sentence = "आपने 2/3 प्रश्नों का सही उत्तर दिया";
    const TextLayout layout = TextLayout::Make(sentence, Wide());
    // Without this an empty layout would pass the next check, having no glyph 0 either.
    ASSERT_FALSE(layout.glyphs.empty());
    EXPECT_THAT(Ids(layout), Not(Contains(0u)));

    // A conjunct such as "प्र" and "त्त" is one glyph where the letters and viramas are three.
    const Font& devanagari = Fonts::Get().For(Script::Devanagari, false);
    for (const std::string word : {"प्रश्नों", "उत्तर"}) {
        const TextLayout shaped = TextLayout::Make(word, Wide());
        std::vector<uint32_t> naive;
        // One glyph for each code point, as without shaping: 8 for the first word and 5 for the
        // second. The conjuncts must bring the shaped count below that.
        for (const char32_t c : DecodeUtf8(word)) naive.push_back(devanagari.GlyphOf(c));
        EXPECT_LT(shaped.glyphs.size(), naive.size()) << word;
        EXPECT_NE(Ids(shaped), naive) << word;
        for (const auto& glyph : shaped.glyphs) EXPECT_EQ(glyph.font, &devanagari);
    }
    // The digits keep to one line with the words around them.
    EXPECT_EQ(layout.lines.size(), 1u);
}

TEST(TextLayout, PutsTheVowelSignIBeforeItsConsonantAndTheRephAfter) {
    TestWorld world;
    const Font& devanagari = Fonts::Get().For(Script::Devanagari, false);
    // कि: the sign is written after the consonant but drawn before it.
    const TextLayout ki = TextLayout::Make("कि", Wide());
    ASSERT_EQ(ki.glyphs.size(), 2u);
    // The vowel sign's glyph may be a variant chosen to fit the consonant, so it is only required
    // not to be the consonant.
    EXPECT_NE(ki.glyphs[0].id, devanagari.GlyphOf(U'क'));
    EXPECT_EQ(ki.glyphs[1].id, devanagari.GlyphOf(U'क'));
    // र्म: the reph is written first and drawn last, above the consonant.
    const TextLayout reph = TextLayout::Make("कर्म", Wide());
    ASSERT_GE(reph.glyphs.size(), 3u);
    EXPECT_NE(reph.glyphs.back().id, devanagari.GlyphOf(U'म'));
    // Four code points give at least three glyphs, as the र and its virama merge into the reph.
    // The last one has to rise above the second.
    EXPECT_GT(reph.glyphs.back().max.y, reph.glyphs[1].max.y);
}

TEST(TextLayout, GivesLatinAndDevanagariInOneLineEachTheirOwnFont) {
    TestWorld world;
    const TextLayout layout = TextLayout::Make("PPE किट 3 <b>Helmet</b>", Wide());
    const Font& latin = Fonts::Get().For(Script::Latin, false);
    const Font& bold = Fonts::Get().For(Script::Latin, true);
    const Font& devanagari = Fonts::Get().For(Script::Devanagari, false);
    std::vector<const Font*> fonts;
    for (const auto& glyph : layout.glyphs) {
        // Neighbours in the same font count once, so the list shows where the font changes.
        if (fonts.empty() || fonts.back() != glyph.font) fonts.push_back(glyph.font);
    }
    // The 3 between the words causes no change back to Latin: digits and spaces stay in the font
    // of the text before them. Bold is a font of its own.
    EXPECT_THAT(fonts, ElementsAre(&latin, &devanagari, &bold));
    EXPECT_EQ(layout.lines.size(), 1u);
    EXPECT_THAT(Ids(layout), Not(Contains(0u)));
    // Equal positions are allowed, since a mark may sit on its letter without moving the pen.
    for (size_t i = 1; i < layout.glyphs.size(); ++i)
        EXPECT_GE(layout.glyphs[i].pen.x, layout.glyphs[i - 1].pen.x);
}

TEST(TextLayout, WrapsAtSpacesWithinTheWidth) {
    TestWorld world;
    const std::string text = "Fit the bottom basket onto the support ring and check that it sits level";
    for (const float width : {900.0f, 400.0f, 250.0f}) {
        const TextLayout layout = TextLayout::Make(text, Wide(width));
        EXPECT_GT(layout.lines.size(), 1u) << width;
        std::string rebuilt;
        for (const TextLayout::Line& line : layout.lines) {
            EXPECT_LE(line.right, width + 1e-3f) << width;
            ASSERT_GT(line.glyphCount, 0u);
            // Each line begins at a word's first letter.
            const size_t first = layout.glyphs[line.firstGlyph].character;
            EXPECT_TRUE(first == 0 || text[first - 1] == ' ') << width << ": " << text.substr(first);
            // Lines after the first lie below it; the condition leaves out the first line itself.
            if (line.baseline != layout.lines.front().baseline)
                EXPECT_LT(line.baseline, layout.lines.front().baseline);
        }
        // A narrower width makes more lines.
        if (width < 900) EXPECT_GT(layout.lines.size(), TextLayout::Make(text, Wide(900)).lines.size());
    }
    // A word wider than the whole width breaks between its letters rather than overflowing.
    for (const TextLayout::Line& line : TextLayout::Make("Supercalifragilistic", Wide(120)).lines) {
        EXPECT_LE(line.right, 120 + 1e-3f);
    }
}

TEST(TextLayout, LineHeightAndIndentMoveTheLinesByTheirShare) {
    TestWorld world;
    const auto settings = Wide(1000);
    const TextLayout plain = TextLayout::Make("1.Orientation\n2.Rings", settings);
    const TextLayout checklist = TextLayout::Make(
        "<line-height=150%>1.<indent=5%>Orientation</indent><line-height=150%>\n2.<indent=5%>All support "
        "rings "
        "are level and clean, and the reactor internal diameter has been verified</indent><line-height=150%>",
        settings);
    ASSERT_EQ(plain.lines.size(), 2u);
    // At the normal line height the lines are one text size apart, 40; the 150% below makes that
    // 60.
    EXPECT_NEAR(plain.lines[0].baseline - plain.lines[1].baseline, 40, 1e-3f);
    ASSERT_GE(checklist.lines.size(), 3u);
    for (size_t i = 0; i + 1 < checklist.lines.size(); ++i) {
        EXPECT_NEAR(checklist.lines[i].baseline - checklist.lines[i + 1].baseline, 60, 1e-3f) << i;
    }
    // The numbers stay at the margin; the words after them, and the second item's wrapped line, start at 5%.
    const auto firstGlyphOf = [&](char32_t character) {
        for (size_t i = 0; i < checklist.glyphs.size(); ++i) {
            // Compares glyph ids in the first glyph's font and takes the first match. It suits O
            // and A because each occurs once as a capital, at the start of an item's words.
            if (checklist.glyphs[i].id == checklist.glyphs[0].font->GlyphOf(character))
                return checklist.glyphs[i];
        }
        return TextLayout::Glyph{};
    };
    EXPECT_NEAR(checklist.glyphs[0].pen.x, 0, 1);
    // 5% of the width of 1000. The indent is a place on the line and not a distance from the
    // number before it.
    EXPECT_NEAR(firstGlyphOf(U'O').pen.x, 50, 1e-3f);
    EXPECT_NEAR(firstGlyphOf(U'A').pen.x, 50, 1e-3f);
    EXPECT_NEAR(checklist.lines[2].left, 50, 1e-3f);
    // The second item's own first line starts with its number, before the indent opens, and so at
    // the margin.
    EXPECT_NEAR(checklist.lines[1].left, 0, 1);
}

}  // namespace
}  // namespace tavik
