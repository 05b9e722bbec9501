#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace tavik {

using Variables = std::function<std::optional<double>(std::string_view name)>;

/// Works out `+ - * / %`, brackets, `pi`, and `sin`, `cos`, `tan` (of degrees), `sqrt`, `abs` and `floor`.
/// Gives nothing if the text is not such a sum or its result is not finite.
std::optional<double> Calculate(std::string_view text, const Variables& variables = {});

}  // namespace tavik
