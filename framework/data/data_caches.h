// Tables and configurations by name, parsed at their first use. What was handed out stays good
// when a cache is emptied.
//
// The program ships no such texts: until a source is given, every name yields the empty text and
// asking for it is an error.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "framework/data/data_table.h"
#include "framework/data/single_field.h"

namespace tamberlode {

// The text that goes by a name, or the empty text.
using TextSource = Callback<std::string(const std::string& name)>;

class DataManager {
public:
    static constexpr std::string_view c_directoryName = "Data";
    static constexpr std::string_view c_expandName = "txt";

    static inline TextSource textSource;

    static std::shared_ptr<DataTable> GetData(const std::string& DataName);
    static void CleanCache();
};

class ConfigManager {
public:
    using Config = OrderedMap<std::string, SingleField>;

    static constexpr std::string_view c_directoryName = "Config";
    static constexpr std::string_view c_expandName = "json";

    static inline TextSource textSource;

    static std::shared_ptr<Config> GetData(const std::string& ConfigName);
    // A placeholder: it logs an error and answers false.
    static bool GetIsExistConfig(const std::string& ConfigName);
    static void CleanCache();
};

using ConfigTable = OrderedMap<std::string, SingleData>;

}  // namespace tamberlode
