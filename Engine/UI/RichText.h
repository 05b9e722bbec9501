#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace tavik {

/// How one character of a text is set.
struct TextStyle {
    bool bold = false;
    Color color;
    /// Canvas units from line to line at 100%.
    float size = 36;
    /// Of `size`, from this line to the next.
    float lineHeight = 1;
    /// Of the text's width: where lines start while it holds.
    float indent = 0;

    bool operator==(const TextStyle&) const = default;
};

/// A text's characters, without its tags, each with its style.
struct RichText {
    std::u32string characters;
    std::vector<TextStyle> styles;

    /// Reads the tags `<b>`, `<color=#rrggbb>`, `<size=N>` (or N%), `<line-height=N%>` and `<indent=N%>`,
    /// and their closing forms, which return to the style before the tag. What is not one of these tags
    /// stays as it was written. Text that is not UTF-8 shows the replacement character.
    static RichText Parse(std::string_view text, const TextStyle& base);
};

/// The code points of UTF-8 text; bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace tavik
