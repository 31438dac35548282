/*
 * Serves one fixed table of languages in three forms: the table itself, a map by name and a list
 * of codes. The table and the map last for the whole run and are handed out without copying, while
 * the list of codes is built anew at each call.
 */
#include "framework/locale/languages.h"

namespace tamberlode {
namespace {

// The names have to stay unique, since they are the keys of the map. The views point at string
// literals, so a copied entry stays valid.
constexpr LanguageDefinition kDefinitions[] = {
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese(Simplified)", "zh-CN"},
    {"Chinese(Traditional)", "zh-TW"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "iw"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Malay", "ms"},
    {"Norwegian", "no"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"Serbian", "sr"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
};

}  // namespace

std::span<const LanguageDefinition> Languages::LanguageDefinitions() {
    return kDefinitions;
}

const OrderedMap<std::string, LanguageDefinition>& Languages::LanguageDefinitionsDictionary() {
    // Built at the first call; later calls return the same map.
    static const auto byName = [] {
        OrderedMap<std::string, LanguageDefinition> map;
        for (const auto& language : kDefinitions) map.Add(std::string(language.Name), language);
        return map;
    }();
    return byName;
}

std::vector<std::string> Languages::GetLanguageCodes() {
    std::vector<std::string> codes;
    // The codes keep the table's order, so the same index fits both.
    for (const auto& language : kDefinitions) codes.emplace_back(language.Code);
    return codes;
}

}  // namespace tamberlode
