// The outdated front of GlobalLocalisation. Its first use logs an error that says so.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/text.h"

namespace tamberlode {

class SLocaliseText {
public:
    // Nothing sets or fills these.
    static inline bool IsLocalisationLoaded = false;
    static inline OrderedMap<std::string, std::vector<std::string>> Localisations;

    // A key without a text gives the key, whatever `missingReturnsNull` says.
    static std::string Get(const std::string& key, const std::optional<std::string>& language = {},
                           bool missingReturnsNull = false);
    template <class... Parameters>
    static std::string Format(const std::string& key, const Parameters&... parameters) {
        return tamberlode::Format(Get(key), parameters...);
    }
    static bool Exists(const std::string& key);

    static std::vector<std::string> Languages();
    static std::vector<std::string> AllowedLanguages();
    static bool TrySetAllowedLanguage(const std::string& newDefaultLanguage);
    // These two log nothing.
    static std::optional<std::string> Language();
    static void SetLanguage(const std::string& language);

    static void LoadDictionary() { ShowDeprecationWarning(); }
    static void ClearDictionaries() { ShowDeprecationWarning(); }
    static void ReloadDictionary() { ShowDeprecationWarning(); }

    static void ShowDeprecationWarning();
};

}  // namespace tamberlode
