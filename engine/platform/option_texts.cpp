/*
 * Turns option text into seeds, launch modes and languages, throwing a ParseError for text that
 * doesn't match as a whole.
 */
#include "engine/platform/option_texts.h"

#include <charconv>

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/services/application.h"
#include "engine/services/device.h"

namespace tamberlode {
namespace {

constexpr std::string_view kScriptForms[] = {"simplified", "traditional"};

}  // namespace

std::uint64_t ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, seed);
    // from_chars stops at the first character it can't use, so "12x" is caught by the end check. A
    // minus sign, an empty text and a number over 64 bits come back as errors.
    if (read.ec != std::errc() || read.ptr != end) {
        throw ParseError("a seed is a whole number from 0 up");
    }
    return seed;
}

LaunchMode ParseLaunchMode(std::string_view text) {
    if (text == "release") return LaunchMode::Release;
    if (text == "developing") return LaunchMode::Developing;
    throw ParseError("the mode is \"release\" or \"developing\"");
}

std::string ParseLanguage(std::string_view text) {
    const std::string name = ToLower(device::LanguageName(text));
    std::vector<std::string> choices;
    for (const std::string_view language : application::kLanguages) {
        const std::string lowered = ToLower(language);
        if (name == lowered) return std::string(language);
        // A device names the forms of a script, and the game plays either in the one it has.
        for (const std::string_view form : kScriptForms) {
            // "chinesesimplified" matches here as "chinese" plus "simplified" and gives "Chinese".
            if (name == lowered + std::string(form)) return std::string(language);
        }
        choices.emplace_back(language);
    }
    // The loop has listed each language by now. The last is taken off for the "or": A, B and C
    // read "A, B or C".
    const std::string last = choices.back();
    choices.pop_back();
    throw ParseError(
        Format("the language is {0} or {1}, or a locale such as zh_CN", Join(choices, ", "), last));
}

}  // namespace tamberlode
