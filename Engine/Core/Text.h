#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

std::string ToText(std::string_view text);
std::string ToText(const char* text);
/// "True" or "False".
std::string ToText(bool value);
/// The shortest text that reads back as the same number.
std::string ToText(float value);
std::string ToText(double value);
std::string ToText(std::integral auto value) {
    return std::to_string(value);
}

namespace detail {
std::string Substitute(std::string_view pattern, std::initializer_list<std::string> values);
}

/// Puts the values in place of each "{}" of the pattern, in order.
std::string Format(std::string_view pattern, const auto&... values) {
    return detail::Substitute(pattern, {ToText(values)...});
}

std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);

}  // namespace tavik
