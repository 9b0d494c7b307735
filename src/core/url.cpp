/*
 * Escapes text byte by byte for use in a link, and decides whether a link may be opened by looking
 * at its characters first and its scheme second. Nothing past the scheme is parsed.
 */
#include "core/url.h"

#include <array>

namespace mv {
namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only text is lowered, so prefix must already be in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (lower(text[i]) != prefix[i]) return false;
    return true;
}

constexpr std::array<std::string_view, 2> kOpenableSchemes{"market:", "https:"};

}  // namespace

std::string escapeUrl(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Three characters per byte is the worst case, so the appends need no further allocation.
    out.reserve(text.size() * 3);
    for (char ch : text) {
        // The shift below needs an unsigned byte: 0xE9 splits into 0xE and 0x9 and becomes %E9,
        // while a negative char would index outside kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xf]);
        }
    }
    return out;
}

bool isOpenableUrl(std::string_view url) {
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7f) return false;
    }
    for (std::string_view scheme : kOpenableSchemes)
        if (startsWithNoCase(url, scheme)) return url.size() > scheme.size();
    return false;
}

}  // namespace mv
