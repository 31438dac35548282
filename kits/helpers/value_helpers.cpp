/*
 * Holds the parts of the enumeration and text shortcuts that need no template. NumberOf may return
 * a number that no enumerator has; its caller ToEnum checks just that it fits the stored type.
 */
#include "kits/helpers/value_helpers.h"

namespace tamberlode::GameEngine {

std::optional<std::int64_t> EnumHelper::NumberOf(const std::vector<Enumerator>& enumerators,
                                                 std::string_view text, bool ignoreCase) {
    const std::string_view name = Trim(text);
    for (const Enumerator& enumerator : enumerators) {
        if (ignoreCase ? ToLower(enumerator.name) == ToLower(name) : enumerator.name == name) {
            // When case is ignored, the first match in the list wins.
            return enumerator.value;
        }
    }
    // Names are tried first, so text is read as a number after they all fail.
    return TryParseLong(text);
}

std::string StringHelper::Standard(std::string_view path) {
    return ReplaceAll(path, "\\", "/");
}

std::string StringHelper::String(std::string_view bytes) {
    return FromUtf16(ToUtf16(bytes));
}

std::optional<std::vector<std::string>> StringHelper::SplitString(std::string_view text,
                                                                  char separator) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string> parts;
    for (const std::string& part : Split(text, separator)) parts.emplace_back(Trim(part));
    return parts;
}

}  // namespace tamberlode::GameEngine
