#pragma once

// The names of types and enumerators, taken from the compiler so that nobody writes them down twice.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavik {
namespace detail {

std::string ParseTypeName(std::string_view signature);
std::vector<std::string> ParseEnumerators(std::string_view signature);

template <auto... Values>
const char* Spell() {
    return __PRETTY_FUNCTION__;
}

/// Element i names the value i - 1, or is empty.
template <class Enum>
const std::vector<std::string>& Enumerators() {
    static const auto names = []<int... I>(std::integer_sequence<int, I...>) {
        return ParseEnumerators(Spell<static_cast<Enum>(I - 1)...>());
    }(std::make_integer_sequence<int, 65>{});
    return names;
}

}  // namespace detail

/// The name of a type with its namespaces below `tavik`, such as "Questions::QuestionHandler".
template <class T>
const std::string& TypeName() {
    static const std::string name = detail::ParseTypeName(__PRETTY_FUNCTION__);
    return name;
}

/// The name of a value of an `enum class` whose values lie between -1 and 63; empty if it has none.
template <class Enum>
std::string_view EnumName(Enum value) {
    const auto& names = detail::Enumerators<Enum>();
    const auto index = static_cast<size_t>(static_cast<int>(value) + 1);
    return index < names.size() ? std::string_view{names[index]} : std::string_view{};
}

template <class Enum>
std::optional<Enum> EnumNamed(std::string_view name) {
    const auto& names = detail::Enumerators<Enum>();
    for (size_t index = 0; index < names.size() && !name.empty(); ++index) {
        if (names[index] == name) return static_cast<Enum>(static_cast<int>(index) - 1);
    }
    return std::nullopt;
}

/// "QuestionHandler" for "Questions::QuestionHandler".
std::string_view Unqualified(std::string_view name);

}  // namespace tavik
