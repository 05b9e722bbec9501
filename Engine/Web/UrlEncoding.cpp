/*
 * Turns text into the two escaped forms that web requests use, one for a value inside an address
 * and one for a form body. Both walk the text byte by byte through the same escaper; they differ
 * in which characters stay as they are and in how a space is written.
 */
#include "Engine/Web/UrlEncoding.h"

namespace tavik {
namespace {

bool IsAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The byte comes in unsigned, so `c >> 4` stays within 0 to 15; a negative char from UTF-8 text
// would index outside `kHex`. As an example, '/' is 0x2F and becomes "%2F".
void AppendEscaped(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[c >> 4];
    out += kHex[c & 15];
}

// The form rule keeps "*-._" and writes a space as "+"; everything else is escaped, byte by byte.
std::string FormEscape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (IsAlphanumeric(c) || c == '*' || c == '-' || c == '.' || c == '_') {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            AppendEscaped(out, static_cast<unsigned char>(c));
        }
    }
    return out;
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (IsAlphanumeric(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            AppendEscaped(out, static_cast<unsigned char>(c));
        }
    }
    return out;
}

std::string FormEncode(const WebForm& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // Even a field with an empty name and value adds "=", so a body that is not empty means
        // that a field came before.
        if (!body.empty()) body += '&';
        body += FormEscape(name) + '=' + FormEscape(value);
    }
    return body;
}

}  // namespace tavik
