/*
 * Turns text into hexadecimal escapes and back by way of UTF-16, so a character beyond U+FFFF
 * takes two escapes in a row. Encoding escapes each unit, plain ASCII included. Decoding collects
 * neighbouring escapes into one run before converting it, and copies other bytes as they are.
 */
#include "kits/helpers/unicode_utils.h"

#include <charconv>
#include <cstdio>

#include "engine/core/text.h"

namespace tamberlode {
namespace {

constexpr std::size_t kMarkLength = 2;
constexpr std::size_t kEscapeLength = 6;

std::optional<char16_t> LeadingEscape(std::string_view text) {
    if (text.size() < kEscapeLength) return std::nullopt;
    if (!text.starts_with("\\u") && !text.starts_with("\\U")) return std::nullopt;
    const char* end = text.data() + kEscapeLength;
    std::uint16_t unit = 0;
    if (std::from_chars(text.data() + kMarkLength, end, unit, 16).ptr != end) return std::nullopt;
    return unit;
}

}  // namespace

std::string UnicodeUtils::EnUnicode(std::string_view text) {
    std::string escaped;
    for (const char16_t unit : ToUtf16(text)) {
        char escape[kEscapeLength + 1];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(unit));
        escaped += escape;
    }
    return escaped;
}

std::string UnicodeUtils::DeUnicode(std::string_view text) {
    std::string plain;
    while (true) {
        // A whole run at once, so that the halves of a pair meet.
        std::u16string run;
        while (const std::optional<char16_t> unit = LeadingEscape(text)) {
            run += *unit;
            text.remove_prefix(kEscapeLength);
        }
        plain += FromUtf16(run);
        if (text.empty()) return plain;
        // No escape starts here, so one byte moves across and the loop is sure to advance.
        plain += text.front();
        text.remove_prefix(1);
    }
}

}  // namespace tamberlode
