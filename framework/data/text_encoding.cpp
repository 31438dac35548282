#include "framework/data/text_encoding.h"

#include "engine/core/text.h"

namespace tamberlode {
namespace {

constexpr char32_t kLastLatinCharacter = 0xFF;

// Where the more significant byte of a UTF-16 unit stands.
int HighByte(TextEncoding encoding) {
    return encoding == TextEncoding::Utf16BigEndian ? 0 : 1;
}

}  // namespace

std::string_view ByteOrderMark(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8: return "\xEF\xBB\xBF";
        case TextEncoding::Utf16LittleEndian: return "\xFF\xFE";
        case TextEncoding::Utf16BigEndian: return "\xFE\xFF";
        default: return {};
    }
}

std::optional<TextEncoding> MarkedEncoding(std::string_view bytes) {
    for (const TextEncoding encoding :
         {TextEncoding::Utf8, TextEncoding::Utf16LittleEndian, TextEncoding::Utf16BigEndian}) {
        if (bytes.starts_with(ByteOrderMark(encoding))) return encoding;
    }
    return std::nullopt;
}

std::string DecodeText(std::string_view bytes, TextEncoding unmarked) {
    const std::optional<TextEncoding> marked = MarkedEncoding(bytes);
    if (marked) bytes.remove_prefix(ByteOrderMark(*marked).size());
    const TextEncoding encoding = marked.value_or(unmarked);
    if (encoding == TextEncoding::Utf8) return std::string(bytes);

    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    std::u16string units;
    if (encoding == TextEncoding::Default) {
        for (std::size_t i = 0; i < bytes.size(); ++i) units += byte(i);
        return FromUtf16(units);
    }
    const int high = HighByte(encoding);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(byte(i + high) << 8 | byte(i + 1 - high));
    }
    if (bytes.size() % 2 != 0) units += u'\uFFFD';
    return FromUtf16(units);
}

std::string EncodeText(std::string_view text, TextEncoding encoding) {
    std::string bytes(ByteOrderMark(encoding));
    if (encoding == TextEncoding::Utf8) return bytes.append(text);
    if (encoding == TextEncoding::Default) {
        for (std::size_t position = 0; position < text.size();) {
            const char32_t character = NextCharacter(text, position);
            bytes += character <= kLastLatinCharacter ? static_cast<char>(character) : '?';
        }
        return bytes;
    }
    const int high = HighByte(encoding);
    for (const char16_t unit : ToUtf16(text)) {
        char pair[2];
        pair[high] = static_cast<char>(unit >> 8);
        pair[1 - high] = static_cast<char>(unit);
        bytes.append(pair, 2);
    }
    return bytes;
}

}  // namespace tamberlode
