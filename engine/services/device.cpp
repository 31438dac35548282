/*
 * Describes the machine, keeps an identifier for it in the preferences, and turns locales into
 * language names. The description is one shared object that starts with defaults and is filled in
 * from outside.
 */
#include "engine/services/device.h"

#include <random>
#include <utility>

#include "engine/core/text.h"
#include "engine/services/preferences.h"

namespace tamberlode::device {
namespace {

constexpr char kIdentifierKey[] = "DeviceIdentifier";
constexpr std::size_t kIdentifierLength = 32;
constexpr std::size_t kLongestLanguageCode = 3;

constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"c", "English"}, {"posix", "English"}, {"en", "English"},    {"zh", "Chinese"},
    {"de", "German"}, {"es", "Spanish"},    {"fr", "French"},     {"it", "Italian"},
    {"ko", "Korean"}, {"ja", "Japanese"},   {"pt", "Portuguese"}, {"ru", "Russian"},
};

// Not from the game's source of chance: a first start must play like any other with its seed.
std::string DrawIdentifier() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::random_device entropy;
    std::string identifier(kIdentifierLength, '0');
    // Sixteen divides the generator's range evenly, so each digit is equally likely.
    for (char& digit : identifier) digit = kDigits[entropy() % kDigits.size()];
    return identifier;
}

}  // namespace

DeviceInfo& info() {
    static DeviceInfo device;
    return device;
}

std::string uniqueIdentifier() {
    // Drawn only when nothing is stored, so later calls return the same digits while the
    // preference lasts.
    if (preferences::GetText(kIdentifierKey).empty()) {
        preferences::SetText(kIdentifierKey, DrawIdentifier());
    }
    return preferences::GetText(kIdentifierKey);
}

std::string LanguageName(std::string_view localeOrName) {
    // Without a separator the whole text is kept. "C.UTF-8" gives "C", which is lowered and found
    // as English.
    std::string word(localeOrName.substr(0, localeOrName.find_first_of("_-.@")));
    const std::string lowered = ToLower(word);
    for (const auto& [code, name] : kLanguages) {
        if (lowered == code) return std::string(name);
    }
    // A short word missing from the table counts as an unknown code: "nl" gives "Unknown", but
    // "dutch" gives "Dutch". The empty word ends here too, so word[0] exists below.
    if (word.size() <= kLongestLanguageCode) return "Unknown";
    if (word[0] >= 'a' && word[0] <= 'z') word[0] += 'A' - 'a';
    return word;
}

}  // namespace tamberlode::device
