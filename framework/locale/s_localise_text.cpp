/*
 * Keeps an older set of calls working by passing each one on to GlobalLocalisation, which holds
 * the data and the language. The only state here is whether the notice about the replacement has
 * been logged.
 */
#include "framework/locale/s_localise_text.h"

#include <utility>

#include "engine/core/log.h"
#include "framework/locale/global_localisation.h"

namespace tamberlode {

// The unnamed flag has no effect: a key without a text gives the key whatever is passed.
std::string SLocaliseText::Get(const std::string& key, const std::optional<std::string>& language,
                               bool) {
    ShowDeprecationWarning();
    return GlobalLocalisation::GetText(key, language).value_or(key);
}

bool SLocaliseText::Exists(const std::string& key) {
    ShowDeprecationWarning();
    return GlobalLocalisation::Exists(key);
}

std::vector<std::string> SLocaliseText::Languages() {
    ShowDeprecationWarning();
    // Loads first, since the next line dereferences the data.
    GlobalLocalisation::Load();
    return GlobalLocalisation::LocalisationData()->GetLanguageNames();
}

std::vector<std::string> SLocaliseText::AllowedLanguages() {
    ShowDeprecationWarning();
    return GlobalLocalisation::SupportedLanguages();
}

bool SLocaliseText::TrySetAllowedLanguage(const std::string& newDefaultLanguage) {
    ShowDeprecationWarning();
    return GlobalLocalisation::TrySetAllowedLanguage(newDefaultLanguage);
}

// This and SetLanguage pass the call on without the notice.
std::optional<std::string> SLocaliseText::Language() {
    return GlobalLocalisation::Language();
}

void SLocaliseText::SetLanguage(const std::string& language) {
    GlobalLocalisation::SetLanguage(language);
}

void SLocaliseText::ShowDeprecationWarning() {
    static bool hasShownWarning = false;
    // The flag is shared by all callers, so the first call of any of them logs and later ones
    // return here.
    if (std::exchange(hasShownWarning, true)) return;
    log::Error(
        "LocaliseText and the use of csv files as a way of doing localisation has been replaced. "
        "Please convert csv files to Localisation files and code calls from LocaliseText to "
        "GlobalLocalisation. See the documentation for further upgrade details.");
}

}  // namespace tamberlode
