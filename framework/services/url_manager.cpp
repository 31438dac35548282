/*
 * Looks addresses up in a table fetched on first use and then kept; until the configuration
 * exists, each lookup tries again to fetch it.
 */
#include "framework/services/url_manager.h"

namespace tamberlode {

void URLManager::Init() {
    if (s_URLTable || !ConfigManager::GetIsExistConfig(s_configName)) return;
    s_URLTable = ConfigManager::GetData(s_configName);
}

std::optional<std::string> URLManager::GetURL(const std::string& urlKey) {
    Init();
    const SingleField* field = s_URLTable ? s_URLTable->Find(urlKey) : nullptr;
    if (!field) return std::nullopt;
    return field->GetString();
}

}  // namespace tamberlode
