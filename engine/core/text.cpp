/*
 * Parses and formats numbers, fills in patterns, and converts between UTF-8 and UTF-16. The
 * TryParse functions trim their input and insist that all the rest is used up; the Parse functions
 * wrap them and turn an empty result into a ParseError. FormatList uses Split and TryParseInt to
 * read its placeholders. Both UTF-16 conversions go through one character at a time, with
 * NextCharacter decoding UTF-8 and AppendCharacter encoding it, and malformed input becomes U+FFFD
 * instead of an error.
 */
#include "engine/core/text.h"

#include <fmt/compile.h>
#include <locale.h>
#include <stdlib.h>

#include <charconv>
#include <cmath>

#include "engine/core/errors.h"

namespace tamberlode {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstPairedCharacter = 0x10000;
constexpr int kWidestPadding = 1000;

// Clearing the low 11 bits maps the whole range 0xD800 to 0xDFFF, high and low surrogates alike,
// onto 0xD800.
bool IsSurrogate(char32_t unit) {
    return (unit & ~char32_t{0x7FF}) == kHighSurrogates;
}

template <class Integer>
std::optional<Integer> TryParseInteger(std::string_view text) {
    text = Trim(text);
    // from_chars does not accept a plus sign, so one is dropped. In "+-5" it stays, or the text
    // would pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Integer value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops quietly at the first character it cannot use, so "12a" is caught only by
    // the end check. Overflow shows in `ec`.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

template <class Real>
std::optional<Real> TryParseReal(std::string_view text,
                                 Real (*read)(const char*, char**, locale_t)) {
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string digits(Trim(text));
    // strtof_l and strtod_l would also take "inf", "nan" and hexadecimal; allowing only these
    // characters shuts them out.
    if (digits.empty() || digits.find_first_not_of("0123456789+-.eE") != std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    const Real value = read(digits.c_str(), &end, plain);
    // Catches what the character check lets through: "1-2" stops at the minus sign, and "1e999"
    // overflows to infinity.
    if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

template <class T>
T Required(const std::optional<T>& parsed, std::string_view text, const char* kind) {
    if (!parsed) throw ParseError("\"" + std::string(text) + "\" is not " + kind);
    return *parsed;
}

// What stands for "0" or "0,-5" between braces.
std::optional<std::string> FillPlaceholder(std::string_view placeholder,
                                           std::span<const std::string> arguments) {
    const std::vector<std::string> parts = Split(placeholder, ',');
    // Split gives at least one piece, so parts[0] exists even for "{}", whose empty index then
    // fails to parse.
    const auto index = TryParseInt(parts[0]);
    const auto width = parts.size() == 2 ? TryParseInt(parts[1]) : 0;
    if (parts.size() > 2 || !index || *index < 0 || *index >= std::ssize(arguments) || !width ||
        *width < -kWidestPadding || *width > kWidestPadding) {
        return std::nullopt;
    }
    const std::string& argument = arguments[*index];
    // Width counts UTF-16 units, so a character above U+FFFF counts as two. With "abc" and width
    // -5, two spaces follow the text; an argument longer than the width is kept whole.
    const auto missing = std::abs(*width) - std::ssize(ToUtf16(argument));
    const std::string padding(missing > 0 ? missing : 0, ' ');
    return *width < 0 ? argument + padding : padding + argument;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return TryParseInteger<int>(text);
}

std::optional<std::int64_t> TryParseLong(std::string_view text) {
    return TryParseInteger<std::int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParseReal<float>(text, &strtof_l);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParseReal<double>(text, &strtod_l);
}

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

int ParseInt(std::string_view text) {
    return Required(TryParseInt(text), text, "a whole number");
}

float ParseFloat(std::string_view text) {
    return Required(TryParseFloat(text), text, "a number");
}

bool ParseBool(std::string_view text) {
    return Required(TryParseBool(text), text, "true or false");
}

std::string ToText(float value) {
    return fmt::format(FMT_COMPILE("{}"), value);
}

std::string ToText(double value) {
    return fmt::format(FMT_COMPILE("{}"), value);
}

std::string FormatList(std::string_view pattern, std::span<const std::string> arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const bool isBrace = c == '{' || c == '}';
        // A doubled brace yields one brace and skips its twin, so "{{0}}" becomes "{0}" and is not
        // filled in.
        if (!isBrace || (i + 1 < pattern.size() && pattern[i + 1] == c)) {
            text += c;
            if (isBrace) ++i;
            continue;
        }
        // A lone closing brace is treated like an opening one that is never closed: both end in
        // the ParseError.
        const std::size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        const auto filled = close == std::string_view::npos
                                ? std::nullopt
                                : FillPlaceholder(pattern.substr(i + 1, close - i - 1), arguments);
        if (!filled) throw ParseError("Bad placeholder in \"" + std::string(pattern) + "\"");
        text += *filled;
        // The loop's own step then passes the closing brace. Inserted text is not scanned again,
        // so braces inside an argument stay as they are.
        i = close;
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one empty piece makes empty text give one piece, and "a,,b" give three.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

// The result is a view into the caller's characters and must not outlive them.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the start forever, so it leaves the text unchanged.
    // Replacements are not searched again: "aaa" with "aa" replaced by "a" gives "aa".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

char32_t NextCharacter(std::string_view text, std::size_t& position) {
    // The least character that needs each number of following bytes. Longer spellings than
    // necessary are refused: C0 80 decodes to 0, below 0x80.
    constexpr char32_t kLeastByLength[] = {0, 0x80, 0x800, kFirstPairedCharacter};
    // at() throws when `position` is at the end, so callers check first. Each successful call
    // moves on by at least one byte, which lets loops over the text finish.
    const auto lead = static_cast<unsigned char>(text.at(position++));
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return kReplacementCharacter;

    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the lead byte's payload: five, four or three bits for one, two or three following
    // bytes. E2 82 AC starts as 2, grows to 0x82, then to 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (int i = 0; i < following; ++i) {
        // The byte that breaks a sequence is not consumed, so E2 41 reads as U+FFFD and then "A".
        if (position == text.size() || (text[position] & 0xC0) != 0x80) {
            return kReplacementCharacter;
        }
        character = character << 6 | (text[position++] & 0x3F);
    }
    const bool valid = character >= kLeastByLength[following] && character <= kLastCharacter &&
                       !IsSurrogate(character);
    return valid ? character : kReplacementCharacter;
}

void AppendCharacter(std::string& text, char32_t character) {
    constexpr unsigned char kLeadByLength[] = {0, 0xC0, 0xE0, 0xF0};
    if (character > kLastCharacter || IsSurrogate(character)) character = kReplacementCharacter;
    // Each threshold passed adds one following byte. 0xE9 passes only the first, so it is written
    // as C3 A9.
    const int following =
        (character >= 0x80) + (character >= 0x800) + (character >= kFirstPairedCharacter);
    text += static_cast<char>(kLeadByLength[following] | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
    }
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (std::size_t position = 0; position < text.size();) {
        const char32_t character = NextCharacter(text, position);
        if (character < kFirstPairedCharacter) {
            units += static_cast<char16_t>(character);
        } else {
            // The 20 bits left after the subtraction are split in halves: U+1F600 leaves 0xF600,
            // which gives D83D and DE00.
            const char32_t paired = character - kFirstPairedCharacter;
            units += static_cast<char16_t>(kHighSurrogates + (paired >> 10));
            units += static_cast<char16_t>(kLowSurrogates + (paired & 0x3FF));
        }
    }
    return units;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        // Only a high surrogate directly followed by a low one is joined. A lone one goes on to
        // AppendCharacter, which writes U+FFFD.
        if ((character & ~0x3FFu) == kHighSurrogates && i + 1 < units.size() &&
            (units[i + 1] & ~0x3FFu) == kLowSurrogates) {
            character = kFirstPairedCharacter + ((character & 0x3FF) << 10) + (units[++i] & 0x3FF);
        }
        AppendCharacter(text, character);
    }
    return text;
}

}  // namespace tamberlode
