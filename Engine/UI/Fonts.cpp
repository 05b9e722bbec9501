/*
 * Finds, opens and keeps the fonts that text is shaped and drawn with. `For` returns a font that
 * is already open, or searches the folders in order, opens the file with both FreeType and
 * HarfBuzz, and turns its metrics into ems. The faces share one FreeType library, opened with the
 * first font and held by each font's handles too, so it cannot close before them.
 */
#include "Engine/UI/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <filesystem>

#include "Engine/Core/ClassWide.h"
#include "Engine/Core/Content/Content.h"
#include "Engine/Core/World.h"
#include "Engine/UI/FontHandles.h"

namespace tavik {
namespace {

struct FontFile {
    Script script;
    bool bold;
    const char* name;
};

// A new `Script` needs a row here for both weights, because `For` uses the matching row without
// checking that there is one.
constexpr FontFile kFontFiles[] = {
    {Script::Latin, false, "NotoSans-Regular.ttf"},
    {Script::Latin, true, "NotoSans-Bold.ttf"},
    {Script::Devanagari, false, "NotoSansDevanagari-Regular.ttf"},
    {Script::Devanagari, true, "NotoSansDevanagari-Bold.ttf"},
};

/// Where Debian's fonts-noto-core puts them.
constexpr auto kSystemFolder = "/usr/share/fonts/truetype/noto";

std::shared_ptr<FT_LibraryRec_> OpenLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error{"FreeType could not start"};
    return {library, FT_Done_FreeType};
}

}  // namespace

// The body runs before the members are destroyed, so the face closes while `library` still keeps
// FreeType open. Either pointer is still null if `For` threw halfway.
Font::Handles::~Handles() {
    if (shaping) hb_font_destroy(shaping);
    if (face) FT_Done_Face(face);
}

uint32_t Font::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(handles->face, character);
}

std::vector<std::string> Fonts::Folders() {
    std::vector<std::string> folders;
    for (const std::string& content : World::Current().GetContent().Folders())
        folders.push_back(content + "/fonts");
    // Last, so that a file of the same name in a content folder wins.
    folders.emplace_back(kSystemFolder);
    return folders;
}

Fonts& Fonts::Get() {
    return PerWorld<Fonts>();
}

// The reference stays good while more fonts open, since the vector holds pointers and the fonts
// themselves do not move.
const Font& Fonts::For(Script script, bool bold) {
    for (const auto& font : fonts_) {
        if (font->script == script && font->bold == bold) return *font;
    }
    const FontFile* file = nullptr;
    for (const FontFile& candidate : kFontFiles) {
        if (candidate.script == script && candidate.bold == bold) file = &candidate;
    }
    std::string path;
    const std::vector<std::string> folders = Folders();
    for (const std::string& folder : folders) {
        if (std::filesystem::is_regular_file(folder + "/" + file->name)) {
            path = folder + "/" + file->name;
            break;
        }
    }
    if (path.empty()) {
        throw ContentError{{{.file = Format("fonts/{}", file->name),
                             .message = Format("the font is missing; it was looked for in {} (Debian's "
                                               "fonts-noto-core has it)",
                                               Join(folders, ", "))}}};
    }

    auto font = std::make_unique<Font>();
    font->script = script;
    font->bold = bold;
    font->path = path;
    font->handles = std::make_shared<Font::Handles>();
    if (!library_) library_ = OpenLibrary();
    font->handles->library = library_;
    if (FT_New_Face(library_.get(), path.c_str(), 0, &font->handles->face) != 0) {
        throw ContentError{{{.file = path, .message = "this font file cannot be read"}}};
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) throw ContentError{{{.file = path, .message = "this font file cannot be read"}}};
    hb_face_t* face = hb_face_create(blob, 0);
    // The HarfBuzz face keeps its own reference to the blob, and the font below one to the face,
    // so both local references can go at once.
    hb_blob_destroy(blob);
    font->handles->shaping = hb_font_create(face);
    hb_face_destroy(face);
    const FT_Face ft = font->handles->face;
    font->unitsPerEm = ft->units_per_EM;
    hb_font_set_scale(font->handles->shaping, ft->units_per_EM, ft->units_per_EM);
    font->ascender = static_cast<float>(ft->ascender) / font->unitsPerEm;
    // FreeType gives the descender as negative below the baseline: -250 in a font of 1000 units
    // becomes 0.25.
    font->descender = static_cast<float>(-ft->descender) / font->unitsPerEm;
    // `height` runs from baseline to baseline. With a height of 1300, an ascender of 1000 and a
    // descender of -250, the gap is 1.3 - 1 - 0.25 = 0.05.
    font->lineGap = static_cast<float>(ft->height) / font->unitsPerEm - font->ascender - font->descender;
    // Kept only once everything has opened, so a failed font is tried afresh at the next call.
    fonts_.push_back(std::move(font));
    return *fonts_.back();
}

float Fonts::LineSpacing() {
    const Font& latin = For(Script::Latin, false);
    return latin.ascender + latin.descender + latin.lineGap;
}

}  // namespace tavik
