// Addresses by key, from the configuration "URLConfig".
#pragma once

#include <optional>
#include <string>

#include "framework/data/data_caches.h"

namespace tamberlode {

class URLManager {
public:
    static constexpr char s_configName[] = "URLConfig";

    // Takes the table once the configuration is there.
    static void Init();
    // None when the table or the key is missing.
    static std::optional<std::string> GetURL(const std::string& urlKey);

private:
    static inline std::shared_ptr<ConfigManager::Config> s_URLTable;
};

}  // namespace tamberlode
