// What the repositories do alike with the rows of a sheet.
#pragma once

#include <optional>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/resources/resources_manager.h"
#include "game/data/shared_list.h"
#include "game/data/texts.h"

namespace tamberlode::rows {

// The loaded sheet's own list.
template <class Table>
auto Load(const std::string& assetName) {
    using List = decltype(Table::dataList);
    const auto sheet = ResourcesManager::Load<Table>(assetName)->template As<Table>();
    if (!sheet) throw FileError("The sheet " + assetName + " cannot be loaded");
    return SharedList<typename List::value_type>(std::shared_ptr<List>(sheet, &sheet->dataList));
}

// The same, with each row named by the text of `keyPrefix` followed by its id.
template <class Table>
auto LoadNamed(const std::string& assetName, const std::string& keyPrefix) {
    const auto list = Load<Table>(assetName);
    for (auto& row : list) row.name = Localised(keyPrefix + row.ID);
    return list;
}

// A copy of the first row with that id.
template <class Record>
std::optional<Record> Copy(const SharedList<Record>& list, const std::string& id) {
    for (const Record& row : list) {
        if (row.ID == id) return row.Project();
    }
    return std::nullopt;
}

// The same; a missing row is logged as an exception: `prefix` followed by the id.
template <class Record>
std::optional<Record> CopyOrReport(const SharedList<Record>& list, const std::string& id,
                                   const char* prefix) {
    std::optional<Record> copy = Copy(list, id);
    if (!copy) log::Exception(MissingKeyError(prefix + id));
    return copy;
}

// A copy of any row of that rarity. There must be one.
template <class Record>
Record CopyAnyOfRarity(const SharedList<Record>& list, int rarity) {
    std::vector<const Record*> matches;
    for (const Record& row : list) {
        if (row.rarity == rarity) matches.push_back(&row);
    }
    if (matches.empty()) throw RangeError(Format("No row has the rarity {0}", rarity));
    return matches[random::Range(0, static_cast<int>(matches.size()))]->Project();
}

}  // namespace tamberlode::rows
