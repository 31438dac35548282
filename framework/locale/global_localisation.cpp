/*
 * Keeps one process-wide state: the merged texts, the languages on offer and the current language.
 * Reload fills it in a fixed order, data first, then supported languages, then the default
 * language, because each step checks against the ones before. Text lookups and SupportedLanguages
 * load on demand, while CanUseLanguage and the language setters work only with what is already
 * there. Nothing here takes a lock.
 */
#include "framework/locale/global_localisation.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/services/device.h"

namespace tamberlode {
namespace {

constexpr std::string_view kBuiltInData = "Localisation_New";

// `language` and `languageIndex` describe the same choice and must change together; lookups in the
// current language use only the index.
struct State {
    std::shared_ptr<LocalisationData> data;
    std::vector<std::string> supportedLanguages;
    std::optional<std::string> language;
    int languageIndex = LocalisationData::kNoLanguage;
};

State& state() {
    static auto& current = *new State;
    return current;
}

std::vector<std::shared_ptr<LocalisationData>> SourcesOf(
    const LocalisationConfiguration* configuration) {
    const bool specified = configuration && configuration->SetupMode ==
                                                LocalisationConfiguration::SetupModeType::Specified;
    auto sources = specified ? configuration->SpecifiedLocalisationData
                             : std::vector{resources::Load<LocalisationData>(kBuiltInData)};
    // Null entries are dropped. If none remain, an empty set that knows only English takes their
    // place, so Reload can rely on at least one source.
    std::erase(sources, nullptr);
    if (sources.empty()) {
        sources.emplace_back(std::make_shared<LocalisationData>())->AddLanguage("English", "en");
    }
    return sources;
}

std::vector<std::string> KeepDefined(const std::vector<std::string>& wanted) {
    std::vector<std::string> defined;
    for (const std::string& language : wanted) {
        // Needs the merged data in place. The order of `wanted` is kept, which matters because
        // SetLanguageToDefault tries the first name.
        if (state().data->ContainsLanguage(language)) {
            defined.push_back(language);
            continue;
        }
        log::Info(
            "GlobalLocalisation: Localisation files do not contain definitions for the specified "
            "supported language '" +
            language + "'");
    }
    return defined;
}

}  // namespace

void GlobalLocalisation::Init() {
    // A first load already picks a default language, which remains if the choice below cannot be
    // used.
    Load();
    // The simplified and the traditional form too.
    SetLanguage(device::info().language.starts_with("Chinese") ? "Chinese" : "English");
}

void GlobalLocalisation::Load(const LocalisationConfiguration* configuration) {
    if (!state().data) Reload(configuration);
}

void GlobalLocalisation::Reload(const LocalisationConfiguration* configuration) {
    Clear();
    const auto sources = SourcesOf(configuration);
    // A copy, since the merges below change it. The name is qualified because inside this class
    // LocalisationData is the method.
    state().data = std::make_shared<tamberlode::LocalisationData>(*sources.front());
    for (std::size_t i = 1; i < sources.size(); ++i) state().data->Merge(*sources[i]);

    const bool limited = configuration && !configuration->SupportedLanguages.empty();
    SetSupportedLanguages(limited ? KeepDefined(configuration->SupportedLanguages)
                                  : sources.back()->GetLanguageNames());
    // Clear has already forgotten any earlier choice, so a reload starts again from the default.
    SetLanguageToDefault(false);
}

void GlobalLocalisation::Clear() {
    state() = {};
}

const std::shared_ptr<LocalisationData>& GlobalLocalisation::LocalisationData() {
    return state().data;
}

const std::vector<std::string>& GlobalLocalisation::SupportedLanguages() {
    Load();
    return state().supportedLanguages;
}

// Does not check the names or the current language. A name without data may stand in the list, but
// CanUseLanguage still refuses it.
void GlobalLocalisation::SetSupportedLanguages(std::vector<std::string> languages) {
    state().supportedLanguages = std::move(languages);
}

const std::optional<std::string>& GlobalLocalisation::Language() {
    return state().language;
}

void GlobalLocalisation::SetLanguage(std::string_view language) {
    if (!CanUseLanguage(language)) return;
    state().languageIndex = state().data->GetLanguageIndex(language);
    state().language = std::string(language);
}

bool GlobalLocalisation::CanUseLanguage(std::string_view language) {
    const std::vector<std::string>& supported = state().supportedLanguages;
    // A language must be both defined in the data and on the supported list; before loading, none
    // is usable.
    return state().data && state().data->ContainsLanguage(language) &&
           std::find(supported.begin(), supported.end(), language) != supported.end();
}

bool GlobalLocalisation::TrySetAllowedLanguage(std::string_view newDefaultLanguage) {
    if (!CanUseLanguage(newDefaultLanguage)) return false;
    SetLanguage(newDefaultLanguage);
    return true;
}

void GlobalLocalisation::SetLanguageToDefault(bool keepIfAlreadySet) {
    if (keepIfAlreadySet && !Language().value_or("").empty()) return;
    if (!state().data || TrySetAllowedLanguage(device::info().language)) return;
    // Only the first name of each list is tried. On a device set to French, with German and
    // English supported and defined, German is chosen. If neither first name can be used, the
    // language stays as it was.
    for (const auto& names : {state().supportedLanguages, state().data->GetLanguageNames()}) {
        if (!names.empty() && TrySetAllowedLanguage(names.front())) return;
    }
}

bool GlobalLocalisation::Exists(std::string_view key) {
    Load();
    return state().data->ContainsEntry(key);
}

std::optional<std::string> GlobalLocalisation::GetText(std::string_view key,
                                                       const std::optional<std::string>& language,
                                                       bool missingReturnsKey) {
    Load();
    // A language given by name is looked up for this call only and leaves the current one alone.
    std::optional<std::string> text = language ? state().data->GetText(key, *language)
                                               : state().data->GetText(key, state().languageIndex);
    // Lets a caller show the key itself in place of a missing text.
    if (!text && missingReturnsKey) text = key;
    return text;
}

}  // namespace tamberlode
