// One row of a DataTable: cell texts by column name. The getters fall back on the column's
// default. No value at all is a MissingKeyError, and one that does not parse a ParseError; both
// name the table, the column and the row.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/core/vector.h"

namespace tamberlode {

class DataTable;

class SingleData : public OrderedMap<std::string, std::string> {
public:
    using OrderedMap::OrderedMap;

    Ref<const DataTable> data;
    std::string m_SingleDataKey;

    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    bool GetBool(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;
    Vector2 GetVector2(const std::string& key) const;
    Vector3 GetVector3(const std::string& key) const;
    Color GetColor(const std::string& key) const;

    std::vector<int> GetIntArray(const std::string& key) const;
    std::vector<float> GetFloatArray(const std::string& key) const;
    std::vector<bool> GetBoolArray(const std::string& key) const;
    std::vector<std::string> GetStringArray(const std::string& key) const;
    std::vector<Vector2> GetVector2Array(const std::string& key) const;
    std::vector<Vector3> GetVector3Array(const std::string& key) const;

    // None for the empty text and for the words that stand for none.
    static std::optional<std::string> StringFilter(std::string_view content);
};

}  // namespace tamberlode
