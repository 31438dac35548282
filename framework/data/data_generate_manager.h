// Typed objects built from the rows of a data table and kept by key, until heap memory is freed.
// The class `itemGenerate` reads the table "item".
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/data/data_caches.h"
#include "framework/debug/memory_event.h"
#include "framework/services/global_event.h"

namespace tamberlode {

class DataGenerateBase {
public:
    virtual ~DataGenerateBase() = default;

    // Fills the object from the row of that key.
    virtual void LoadData(const std::string& /*key*/) {}
};

template <std::derived_from<DataGenerateBase> T>
class DataGenerateManager {
public:
    using Objects = OrderedMap<std::string, std::shared_ptr<T>>;

    static std::shared_ptr<T> GetData(const std::optional<std::string>& key) {
        if (!key) {
            throw NoneError("DataGenerateManager<" + ClassName<T>() + "> GetData key is Null !");
        }
        Init();
        if (const auto* known = s_dict.Find(*key)) return *known;
        const auto object = std::make_shared<T>();
        object->LoadData(*key);
        return s_dict.Add(*key, object);
    }

    static std::shared_ptr<DataTable> GetDataTable() {
        return DataManager::GetData(ReplaceAll(ClassName<T>(), "Generate", ""));
    }

    static void PreLoad() {
        Init();
        const std::shared_ptr<DataTable> table = GetDataTable();
        for (const std::string& key : table->TableIDs) GetData(key);
    }

    // Builds every object anew.
    static Objects GetAllData() {
        CleanCache();
        PreLoad();
        return s_dict;
    }

    static void CleanCache(const Args& /*objs*/ = {}) { s_dict.clear(); }

private:
    static void Init() {
        if (std::exchange(s_isInit, true)) return;
        GlobalEvent::AddEvent(MemoryEvent::FreeHeapMemory, &CleanCache);
    }

    static inline auto& s_dict = *new Objects;
    static inline bool s_isInit = false;
};

}  // namespace tamberlode
