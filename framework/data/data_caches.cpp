/*
 * Parses tables and configurations on first request and keeps them by name as shared pointers.
 * Both GetData methods look in their cache, ask their textSource for the text, refuse empty text,
 * then parse and store the result.
 */
#include "framework/data/data_caches.h"

#include "engine/core/log.h"
#include "framework/data/json_tool.h"

namespace tamberlode {
namespace {

// Never destroyed, since tables are Objects and must not outlive the list of those.
auto& s_dataCache = *new OrderedMap<std::string, std::shared_ptr<DataTable>>;
OrderedMap<std::string, std::shared_ptr<ConfigManager::Config>> s_configCache;

}  // namespace

std::shared_ptr<DataTable> DataManager::GetData(const std::string& DataName) {
    if (const auto* cached = s_dataCache.Find(DataName)) return *cached;
    try {
        const std::string text = textSource(DataName);
        if (text.empty()) throw MissingKeyError("Dont Find ->" + DataName + "<-");
        const auto table = DataTable::Analysis(text);
        table->m_tableName = DataName;
        // Stored only after parsing has succeeded, so a name that failed is tried afresh at the
        // next request.
        return s_dataCache.Add(DataName, table);
    } catch (const std::exception& exception) {
        // Wraps whatever went wrong, a missing text included, in one Error that names the table.
        // ConfigManager lets its errors through as they are.
        throw Error("GetData Exception ->" + DataName + "<- : " + ExceptionText(exception));
    }
}

void DataManager::CleanCache() {
    // The next request parses the text again, so its table is a different object from one that a
    // caller still holds.
    s_dataCache.clear();
}

std::shared_ptr<ConfigManager::Config> ConfigManager::GetData(const std::string& ConfigName) {
    if (const auto* cached = s_configCache.Find(ConfigName)) return *cached;
    const std::string text = textSource(ConfigName);
    if (text.empty()) throw MissingKeyError("ConfigManager GetData not find " + ConfigName);
    return s_configCache.Add(
        ConfigName, std::make_shared<Config>(JsonTool::Json2Dictionary<SingleField>(text)));
}

bool ConfigManager::GetIsExistConfig(const std::string&) {
    log::Error("xxx");
    return false;
}

void ConfigManager::CleanCache() {
    s_configCache.clear();
}

}  // namespace tamberlode
