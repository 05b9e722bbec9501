#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

struct FT_LibraryRec_;

namespace tavik {

/// The writing systems that texts mix, each with fonts of its own.
enum class Script { Latin, Devanagari };

/// One face of a font file, opened once for shaping and once for drawing its glyphs.
struct Font {
    struct Handles;

    Script script = Script::Latin;
    bool bold = false;
    std::string path;
    /// Font units in an em.
    float unitsPerEm = 1000;
    /// Above and below the baseline, in ems.
    float ascender = 1, descender = 0, lineGap = 0;
    std::shared_ptr<Handles> handles;

    /// The glyph for a character, or 0 if the font has none.
    uint32_t GlyphOf(char32_t character) const;
};

/// The fonts that texts are shaped in, looked for by file name in a short list of folders. The world opens
/// them on first use; a missing file is a content error that names it.
class Fonts {
public:
    /// Where font files are looked for, first to last.
    static std::vector<std::string> Folders();

    static Fonts& Get();

    const Font& For(Script script, bool bold);
    /// How many ems one line at a line height of 100% takes: that of the Latin regular face.
    float LineSpacing();

private:
    std::shared_ptr<FT_LibraryRec_> library_;
    std::vector<std::unique_ptr<Font>> fonts_;
};

}  // namespace tavik
