// Text is UTF-8. Numbers are read and written the same in every locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/describe.h"

namespace tamberlode {

// Each accepts surrounding white space and a sign, and gives none for anything else, overflow
// included. Booleans are "true" and "false" in any case.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
std::optional<bool> TryParseBool(std::string_view text);

// The same, throwing ParseError.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
bool ParseBool(std::string_view text);

// The text form of a value. A real number is the shortest text that reads back the same, a boolean
// is "True" or "False", and none is empty.
std::string ToText(float value);
std::string ToText(double value);
template <std::integral Integer>
std::string ToText(Integer value) {
    if constexpr (std::is_same_v<Integer, bool>) {
        return value ? "True" : "False";
    } else {
        return std::to_string(value);
    }
}
inline std::string ToText(std::string_view text) {
    return std::string(text);
}
template <DescribedEnum Enum>
std::string ToText(Enum value) {
    return EnumName(value);
}
template <std::same_as<std::optional<std::string>> OptionalText>
std::string ToText(const OptionalText& text) {
    return text.value_or("");
}

// Replaces {0}, {1}, ... by the arguments; "{{" and "}}" stand for braces, and {0,5} pads to a
// width (a negative one pads on the right). A bad placeholder is a ParseError.
std::string FormatList(std::string_view pattern, std::span<const std::string> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, std::vector<std::string>{ToText(arguments)...});
}

// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Only A to Z change.
std::string ToLower(std::string_view text);

// Reads the character at `position` and moves past it. A bad sequence reads as U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& position);
void AppendCharacter(std::string& text, char32_t character);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view units);

}  // namespace tamberlode
