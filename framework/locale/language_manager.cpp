/*
 * Looks up texts in data tables, one for each module, for a single language at a time. The
 * settings, the current language and the tables are state at file level, shared by every caller.
 * Init fills them once: LoadConfig reads the settings, then SetLanguage picks a language and loads
 * its tables. GetContent and HaveKey call Init themselves, then go through FindRow; a combined key
 * is first split by ChangeKey2ModuleID.
 */
#include "framework/locale/language_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/clock.h"
#include "framework/app/application_manager.h"
#include "framework/data/data_caches.h"
#include "framework/services/global_event.h"

namespace tamberlode {
namespace {

bool isInit = false;
std::vector<std::string> s_LanguageList;
std::vector<std::string> s_modelList;
SystemLanguage s_defaultlanguage = SystemLanguage::Unknown;
SystemLanguage s_currentLanguage = SystemLanguage::Unknown;
// The map is allocated once and never destroyed, so it outlives the other statics when the program
// exits.
auto& s_languageDataDict = *new OrderedMap<std::string, std::shared_ptr<DataTable>>;

// A module without a table gives null, so callers need one check for that and for a missing row.
// Loadlanguage clears the map, so don't keep the pointer across a change of language.
const SingleData* FindRow(const std::string& moduleName, const std::string& contentID) {
    const auto* table = s_languageDataDict.Find(moduleName);
    return table ? (*table)->GetLineFromKey(contentID) : nullptr;
}

bool ShouldMarkTexts() {
    const ApplicationManager* shell = ApplicationManager::Instance();
    return shell && shell->showLanguageValue && shell->m_AppMode == AppMode::Developing;
}

}  // namespace

void LanguageManager::Init() {
    // The flag is set before the work, so a handler of the LanguageChange event that calls
    // GetContent comes straight back from here instead of starting again.
    if (std::exchange(isInit, true)) return;
    log::Info("当前语言: " + EnumName(DeviceLanguage()));
    // This has to come first: SetLanguage reads the language list, the default and the module list
    // that it fills.
    LoadConfig();
    SetLanguage(DeviceLanguage());
}

// Refills only the settings. Tables already loaded stay until SetLanguage or Loadlanguage runs.
void LanguageManager::LoadConfig() {
    s_LanguageList.clear();
    s_modelList.clear();
    const auto config = ConfigManager::GetData(c_configFileName);
    s_defaultlanguage = config->at(c_defaultLanguageKey).GetEnum<SystemLanguage>();
    s_LanguageList = config->at(c_languageListKey).GetStringArray();
    s_modelList = config->at(c_moduleListKey).GetStringArray();
}

void LanguageManager::SetLanguage(SystemLanguage lang) {
    // Keeps the language asked for, even when the default's tables are loaded instead. If the list
    // holds only English, the default, then asking for French loads English tables, while
    // CurrentLanguage and the event both say French.
    s_currentLanguage = lang;
    const bool hasTables = std::count(s_LanguageList.begin(), s_LanguageList.end(), EnumName(lang));
    Loadlanguage(hasTables ? lang : s_defaultlanguage);
    // Sent after the tables are loaded, so handlers that call GetContent get the new texts.
    GlobalEvent::DispatchEvent(LanguageEventEnum::LanguageChange, {lang});
}

void LanguageManager::Loadlanguage(SystemLanguage language) {
    s_languageDataDict.clear();
    for (const std::string& moduleName : s_modelList) {
        s_languageDataDict.Add(
            moduleName, DataManager::GetData(GetLanguageDataName(EnumName(language), moduleName)));
    }
}

SystemLanguage LanguageManager::CurrentLanguage() {
    return s_currentLanguage;
}

std::string LanguageManager::GetContent(const std::string& moduleName, const std::string& contentID,
                                        const Args& contentParams) {
    Init();
    const SingleData* row = FindRow(moduleName, contentID);
    if (!row) {
        log::Error(Format("Dont find language moduleName:->{0}<- contentID: ->{1}<-", moduleName,
                          contentID));
        return "Dont find language : ->" + contentID + "<-";
    }
    std::string text = row->GetString(c_valueKey).value_or("");
    // The parameters go in one after another, so a later one also fills a placeholder that an
    // earlier one brought in: "{0}" with "{1}" and "x" becomes "{1}", then "x". Placeholders
    // beyond the last parameter stay in the text.
    for (std::size_t i = 0; i < contentParams.size(); ++i) {
        // A none parameter throws even if the text has no placeholder for it.
        if (contentParams[i].isNone()) throw NoneError(Format("The parameter {0} is none", i));
        text = ReplaceAll(text, "{" + ToText(i) + "}", contentParams[i].text());
    }
    return ShouldMarkTexts() ? "[" + text + "]" : text;
}

std::string LanguageManager::GetContent(const std::string& contentID, const Args& contentParams) {
    return GetContent(c_defaultModuleKey, contentID, contentParams);
}

std::string LanguageManager::GetContentByKey(const std::string& moduleName_key,
                                             const Args& contentParams) {
    if (moduleName_key.empty()) return "Error : key is null";
    const auto key = ChangeKey2ModuleID(moduleName_key);
    return key ? GetContent(key->moduleName, key->contentID, contentParams)
               : "Error : format is error！";
}

std::optional<LanguageManager::ModuleID> LanguageManager::ChangeKey2ModuleID(
    const std::string& moduleName_key) {
    // The last slash splits the key, so an id can't contain one. "/title" gives an empty module
    // name and "ui/" an empty id; neither is refused here.
    const std::size_t slash = moduleName_key.rfind('/');
    if (slash == std::string::npos) {
        log::Error("多语言key格式错误 ：" + moduleName_key);
        return std::nullopt;
    }
    return ModuleID{ReplaceAll(moduleName_key.substr(0, slash), "/", "_"),
                    moduleName_key.substr(slash + 1)};
}

bool LanguageManager::HaveKey(const std::string& moduleName_key) {
    Init();
    // Checked beforehand because ChangeKey2ModuleID would log an error and return no value, which
    // the next line dereferences.
    if (moduleName_key.find('/') == std::string::npos) return false;
    const ModuleID key = *ChangeKey2ModuleID(moduleName_key);
    return FindRow(key.moduleName, key.contentID) != nullptr;
}

std::string LanguageManager::GetLanguageDataName(std::string_view languageName,
                                                 std::string_view moduleName) {
    // English and the module "default" give "LangData_English_default".
    return Format("{0}{1}_{2}", c_DataFilePrefix, languageName, moduleName);
}

std::string LanguageManager::GetLanguageDataSaveName(std::string_view languageName,
                                                     std::string_view moduleName) {
    const std::string name = GetLanguageDataName(languageName, moduleName);
    // At frame 0 the same table becomes "Language/English/LangData_English_default".
    return clock::frame() > 0 ? name : Format("Language/{0}/{1}", languageName, name);
}

}  // namespace tamberlode
