/*
 * Turns values into text and splits, fills and joins strings. `Format` converts each value through
 * its `ToText` and hands the results to `Substitute`.
 */
#include "Engine/Core/Text.h"

#include <charconv>

namespace tavik {
namespace {

// `to_chars` writes no terminator, so the end pointer it returns bounds the string.
std::string Shortest(auto number) {
    char digits[32];
    return {digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr};
}

}  // namespace

std::string ToText(std::string_view text) {
    return std::string{text};
}

std::string ToText(const char* text) {
    return text;
}

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string ToText(float value) {
    return Shortest(value);
}

std::string ToText(double value) {
    return Shortest(value);
}

// Goes on behind each filled slot, so a "{}" inside a value stays as it is. Surplus values are
// dropped; surplus slots stay in the text.
std::string detail::Substitute(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    for (const std::string& value : values) {
        const size_t slot = pattern.find("{}");
        if (slot == pattern.npos) break;
        text.append(pattern.substr(0, slot)).append(value);
        pattern.remove_prefix(slot + 2);
    }
    return text.append(pattern);
}

// The parts are views into the caller's text and must not outlive it. Empty ones count: "a,,b"
// gives three parts, an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) text.append(&part == parts.data() ? "" : separator).append(part);
    return text;
}

}  // namespace tavik
