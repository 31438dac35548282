// Texts by key in the current language. The data is loaded at the first need and is a private
// copy, so that merging never changes a packed asset.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text.h"
#include "framework/locale/localisation_data.h"

namespace tamberlode {

class LocalisationConfiguration final : public Resource {
public:
    // Auto takes the built-in "Localisation_New"; Specified merges the assets listed here.
    enum class SetupModeType { Auto, Specified };

    SetupModeType SetupMode = SetupModeType::Auto;
    std::vector<std::shared_ptr<LocalisationData>> SpecifiedLocalisationData;
    std::vector<std::string> SupportedLanguages;  // empty: all

    DESCRIBE(LocalisationConfiguration, Resource, SetupMode, SpecifiedLocalisationData,
             SupportedLanguages)
};
DESCRIBE_ENUM(LocalisationConfiguration::SetupModeType, Auto, Specified)

class GlobalLocalisation {
public:
    // Loads, then chooses Chinese on a Chinese device and English on any other.
    static void Init();
    // Does nothing once there is data.
    static void Load(const LocalisationConfiguration* configuration = nullptr);
    static void Reload(const LocalisationConfiguration* configuration = nullptr);
    static void Clear();

    // Null before loading.
    static const std::shared_ptr<tamberlode::LocalisationData>& LocalisationData();

    static const std::vector<std::string>& SupportedLanguages();
    static void SetSupportedLanguages(std::vector<std::string> languages);

    static const std::optional<std::string>& Language();
    // A language that cannot be used changes nothing.
    static void SetLanguage(std::string_view language);
    static bool CanUseLanguage(std::string_view language);
    static bool TrySetAllowedLanguage(std::string_view newDefaultLanguage);
    // The device's language, else the first supported one, else the data's first.
    static void SetLanguageToDefault(bool keepIfAlreadySet);

    static bool Exists(std::string_view key);
    // Without a language, in the current one.
    static std::optional<std::string> GetText(std::string_view key,
                                              const std::optional<std::string>& language = {},
                                              bool missingReturnsKey = false);

    // The text with {0}, {1}, ... filled in.
    template <class... Parameters>
    static std::optional<std::string> FormatText(std::string_view key,
                                                 const Parameters&... parameters) {
        const std::optional<std::string> text = GetText(key);
        if (!text) return std::nullopt;
        return Format(*text, parameters...);
    }
};

}  // namespace tamberlode
