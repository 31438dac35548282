// The encodings that text files may come in. Inside the program all text is UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/describe.h"

namespace tamberlode {

// Default, for bytes that are nothing else, is Latin-1: every byte is one character.
enum class TextEncoding { Default, Utf8, Utf16LittleEndian, Utf16BigEndian };
DESCRIBE_ENUM(TextEncoding, Default, Utf8, Utf16LittleEndian, Utf16BigEndian)

// Empty for Default.
std::string_view ByteOrderMark(TextEncoding encoding);
std::optional<TextEncoding> MarkedEncoding(std::string_view bytes);

// A byte-order mark decides the encoding and is dropped.
std::string DecodeText(std::string_view bytes, TextEncoding unmarked = TextEncoding::Utf8);
// With the encoding's byte-order mark. What Default cannot hold becomes "?".
std::string EncodeText(std::string_view text, TextEncoding encoding);

}  // namespace tamberlode
