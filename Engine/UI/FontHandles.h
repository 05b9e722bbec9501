#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "Engine/UI/Fonts.h"

namespace tavik {

/// What FreeType and HarfBuzz hold of one font: private to the text code.
struct Font::Handles {
    Handles() = default;
    Handles(const Handles&) = delete;
    ~Handles();

    std::shared_ptr<FT_LibraryRec_> library;
    FT_Face face = nullptr;
    hb_font_t* shaping = nullptr;
};

}  // namespace tavik
