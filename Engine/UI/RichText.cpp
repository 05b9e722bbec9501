/*
 * Converts between UTF-8 and code points, and splits tagged text into characters that each carry a
 * style. `Parse` looks for tags; at each one it recognises, it adds the text before it in the
 * current style, then switches style. `Apply` judges opening tags with the help of the number and
 * colour readers, and a tag that is refused stays in the text as written. `characters` and
 * `styles` grow together, so one index serves both.
 */
#include "Engine/UI/RichText.h"

#include <charconv>
#include <map>
#include <set>

namespace tavik {
namespace {

// The names that a closing tag may have. A new tag needs an entry here, a branch in `Apply` and a
// line in `Parse` that restores its part of the style.
const std::set<std::string_view> kTags{"b", "color", "size", "line-height", "indent"};

std::optional<float> Number(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number, so "12px" and an empty argument both give nothing.
    if (error != std::errc{} || end != text.data() + text.size()) return {};
    return value;
}

/// "N%" as a share, or nothing.
std::optional<float> Percent(std::string_view text) {
    if (!text.ends_with('%')) return {};
    const auto value = Number(text.substr(0, text.size() - 1));
    return value ? std::optional{*value / 100} : std::nullopt;
}

std::optional<Color> HexColor(std::string_view text) {
    // Six digits, or eight with alpha; with six, alpha keeps its 1.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        unsigned value = 0;
        const char* begin = text.data() + 1 + i * 2;
        const auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
        // Catches a pair such as "1g", where reading succeeds but stops after one digit.
        if (error != std::errc{} || end != begin + 2) return {};
        channels[i] = static_cast<float>(value) / 255;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

/// Applies an opening tag to `style`; false if it is not one.
bool Apply(std::string_view name, std::string_view argument, TextStyle& style, const TextStyle& base) {
    if (name == "b" && argument.empty()) {
        style.bold = true;
    } else if (name == "color") {
        const auto color = HexColor(argument);
        if (!color) return false;
        style.color = *color;
    } else if (name == "size") {
        const auto share = Percent(argument);
        // A percentage refers to the base size, not the current one, so nested tags do not
        // multiply: with a base of 40, "50%" is 20 even inside `<size=80>`.
        const auto value = share ? std::optional{*share * base.size} : Number(argument);
        if (!value || *value <= 0) return false;
        style.size = *value;
    } else if (name == "line-height") {
        const auto share = Percent(argument);
        // A bare number without "%" is refused here, while 0% is allowed.
        if (!share || *share < 0) return false;
        style.lineHeight = *share;
    } else if (name == "indent") {
        const auto share = Percent(argument);
        if (!share) return false;
        style.indent = *share;
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Never fails: each byte that starts no valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length. A continuation byte in this place matches
        // none of them and gets 0, which makes it invalid.
        const int length = lead < 0x80         ? 1
                           : (lead >> 5) == 6  ? 2
                           : (lead >> 4) == 14 ? 3
                           : (lead >> 3) == 30 ? 4
                                               : 0;
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1f
                        : length == 3 ? lead & 0x0f
                                      : lead & 0x07;
        // The length is checked first, so the loop cannot read past the end. For the bytes E2 80
        // A2, `code` goes from 2 to 0x80 to 0x2022.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next >> 6) == 2;
            code = (code << 6) | (next & 0x3f);
        }
        // Surrogates and values beyond Unicode's last code point are no characters of their own.
        if (valid && (code > 0x10ffff || (code >= 0xd800 && code < 0xe000))) valid = false;
        result.push_back(valid ? code : 0xfffd);
        // A broken sequence gives up only its first byte, so what follows survives: C3 and then
        // "A" decode to U+FFFD and "A".
        i += valid ? length : 1;
    }
    return result;
}

// The inverse of `DecodeUtf8`: 0x2022 becomes E2 80 A2. Values are not checked, so callers pass
// code points that are already valid.
std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        if (code < 0x80) {
            result += static_cast<char>(code);
        } else if (code < 0x800) {
            result += static_cast<char>(0xc0 | (code >> 6));
            result += static_cast<char>(0x80 | (code & 0x3f));
        } else if (code < 0x10000) {
            result += static_cast<char>(0xe0 | (code >> 12));
            result += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            result += static_cast<char>(0x80 | (code & 0x3f));
        } else {
            result += static_cast<char>(0xf0 | (code >> 18));
            result += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
            result += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            result += static_cast<char>(0x80 | (code & 0x3f));
        }
    }
    return result;
}

RichText RichText::Parse(std::string_view text, const TextStyle& base) {
    RichText result;
    // Each tag name has its own stack, so that "</b>" ends the bold however the tags nest.
    std::map<std::string, std::vector<TextStyle>, std::less<>> opened;
    TextStyle style = base;
    size_t plainFrom = 0;
    // Uses `style` and `plainFrom` as they stand, so it has to run before a tag changes either.
    const auto addPlain = [&](size_t end) {
        for (const char32_t code : DecodeUtf8(text.substr(plainFrom, end - plainFrom))) {
            result.characters.push_back(code);
            result.styles.push_back(style);
        }
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        const size_t close = text.find('>', i);
        // Without another ">" no later tag can be complete, so the rest is plain text.
        if (close == std::string_view::npos) break;
        std::string_view tag = text.substr(i + 1, close - i - 1);
        const bool closing = tag.starts_with('/');
        if (closing) tag.remove_prefix(1);
        const size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view argument = equals == std::string_view::npos ? "" : tag.substr(equals + 1);
        TextStyle next = style;
        bool known = false;
        if (closing) {
            known = argument.empty() && kTags.contains(name);
            if (known) {
                // An unmatched closing tag returns to the text's own style.
                auto& stack = opened[std::string{name}];
                // The stack holds the style from before the opening tag, so in
                // `<size=20><size=30>` the first `</size>` returns to 20.
                const TextStyle before = stack.empty() ? base : stack.back();
                if (!stack.empty()) stack.pop_back();
                // Only the part that the tag governs goes back: in `<b><color=#ff0000></b>x`, the
                // x is no longer bold but still red.
                if (name == "b") next.bold = before.bold;
                if (name == "color") next.color = before.color;
                if (name == "size") next.size = before.size;
                if (name == "line-height") next.lineHeight = before.lineHeight;
                if (name == "indent") next.indent = before.indent;
            }
        } else if (Apply(name, argument, next, base)) {
            known = true;
            opened[std::string{name}].push_back(style);
        }
        // The scan goes on just after this "<", so in "a < b <b>c" the first "<" stays text and
        // the real tag is still found.
        if (!known) continue;
        addPlain(i);
        style = next;
        plainFrom = close + 1;
        i = close;
    }
    // What follows the last tag, or the whole text if it had none.
    addPlain(text.size());
    return result;
}

}  // namespace tavik
