// The older way of localising: a data table for each language and module, found through the
// configuration "LanguageConfig". It starts itself at the first lookup, and throws then when that
// configuration or a table is missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "framework/locale/system_language.h"

namespace tamberlode {

enum class LanguageEventEnum { LanguageChange };
DESCRIBE_ENUM(LanguageEventEnum, LanguageChange)

class LanguageManager {
public:
    static constexpr char c_configFileName[] = "LanguageConfig";
    static constexpr char c_defaultLanguageKey[] = "DefaultLanguage";
    static constexpr char c_languageListKey[] = "languageFields";
    static constexpr char c_moduleListKey[] = "Module";
    static constexpr char c_defaultModuleKey[] = "default";
    static constexpr char c_DataFilePrefix[] = "LangData_";
    static constexpr char c_mainKey[] = "key";
    static constexpr char c_valueKey[] = "value";

    struct ModuleID {
        std::string moduleName;
        std::string contentID;
    };

    static void Init();
    static void LoadConfig();
    // Loads that language, or the default one when it has no tables, and tells the event bus.
    static void SetLanguage(SystemLanguage lang);
    static void Loadlanguage(SystemLanguage language);
    static SystemLanguage CurrentLanguage();

    // The text with {0}, {1}, ... filled in. For a missing one it logs, and answers with a note.
    static std::string GetContent(const std::string& moduleName, const std::string& contentID,
                                  const Args& contentParams = {});
    static std::string GetContent(const std::string& contentID, const Args& contentParams = {});

    // These take "module/id"; "a/b/id" is in the module "a_b".
    static std::string GetContentByKey(const std::string& moduleName_key,
                                       const Args& contentParams = {});
    static std::optional<ModuleID> ChangeKey2ModuleID(const std::string& moduleName_key);
    static bool HaveKey(const std::string& moduleName_key);

    static std::string GetLanguageDataName(std::string_view languageName,
                                           std::string_view moduleName);
    // For a tool, which runs no frames, the name comes with its folder.
    static std::string GetLanguageDataSaveName(std::string_view languageName,
                                               std::string_view moduleName);
};

}  // namespace tamberlode
