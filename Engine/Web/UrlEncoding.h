#pragma once

#include <string>
#include <vector>

namespace tavik {

/// Named text fields, in the order they are sent.
using WebForm = std::vector<std::pair<std::string, std::string>>;

/// For a value inside a path or a query: everything but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);

/// An application/x-www-form-urlencoded body: "name=value&...", spaces as "+".
std::string FormEncode(const WebForm& form);

}  // namespace tavik
