/*
 * Cuts the names of types and enumerators out of function signatures, relying on the exact
 * spelling of their bracketed last part.
 */
#include "Engine/Core/Names.h"

#include "Engine/Core/Text.h"

namespace tavik {

// Reads "... [T = tavik::Foo]".
std::string detail::ParseTypeName(std::string_view signature) {
    std::string_view name = signature.substr(signature.find("[T = ") + 5);
    name.remove_suffix(1);
    // Each prefix is tried once, in this order, so "const tavik::Foo" loses two of them and
    // becomes "Foo".
    for (std::string_view prefix : {"const ", "tavik::", "(anonymous namespace)::"}) {
        if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
    }
    return std::string{name};
}

// Reads "... [Values = <-1, tavik::Axis::X, ...>]", where a value without a name is a number.
std::vector<std::string> detail::ParseEnumerators(std::string_view signature) {
    std::string_view list = signature.substr(signature.find("= <") + 3);
    list.remove_suffix(2);
    std::vector<std::string> names;
    for (std::string_view value : Split(list, ',')) {
        const std::string_view name = Unqualified(value);
        // "-1" has no qualifier, and "(tavik::Axis)3" leaves "Axis)3"; both become empty names,
        // which keep later positions in step with their values.
        const bool named = name != value && name.find(')') == name.npos;
        names.emplace_back(named ? name : "");
    }
    return names;
}

std::string_view Unqualified(std::string_view name) {
    return name.substr(name.rfind(':') + 1);
}

}  // namespace tavik
