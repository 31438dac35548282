// A table of rows by key, and its tab-separated text:
//
//     ID       cost  kind
//     type     Int   Enum|Metal&Data
//     note     gold
//     default  5
//     sword          Iron
//
// The first line names the columns, and the first column holds the keys. The three header rows may
// come in any order or not at all. A tab between quotation marks does not end a cell.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/field_type.h"
#include "framework/data/single_data.h"

namespace tamberlode {

class DataTable : public Object, public OrderedMap<std::string, SingleData> {
public:
    static constexpr char c_split = '\t';
    static constexpr char c_EnumSplit = '|';
    static constexpr char c_DataFieldAssetTypeSplit = '&';
    static constexpr std::string_view c_newline = "\r\n";
    static constexpr std::string_view c_noteTableTitle = "note";
    static constexpr std::string_view c_defaultValueTableTitle = "default";
    static constexpr std::string_view c_fieldTypeTableTitle = "type";

    DataTable() = default;
    // The rows of a copy would go on reading the original's defaults.
    DataTable(const DataTable&) = delete;
    DataTable& operator=(const DataTable&) = delete;

    std::string m_tableName;
    std::vector<std::string> TableKeys;  // the columns
    std::vector<std::string> TableIDs;   // the rows

    // By column.
    OrderedMap<std::string, std::string> m_defaultValue;
    OrderedMap<std::string, std::string> m_noteValue;
    OrderedMap<std::string, FieldType> m_tableTypes;
    OrderedMap<std::string, std::string> m_tableEnumTypes;
    OrderedMap<std::string, DataFieldAssetType> m_fieldAssetTypes;

    // Any fault is one ParseError that tells the line and the column.
    static std::shared_ptr<DataTable> Analysis(std::string_view stringData);
    static std::string Serialize(const DataTable& data);
    // The cells of one line.
    static std::vector<std::string> ConvertStringArray(std::string_view lineContent);

    // The key column is always a String.
    FieldType GetFieldType(const std::string& key) const;
    void SetFieldType(const std::string& key, FieldType type,
                      const std::optional<std::string>& enumType = {});
    std::optional<std::string> GetEnumType(const std::string& key) const;
    std::optional<std::string> GetDefault(const std::string& key) const;
    void SetDefault(const std::string& key, std::string value);
    std::optional<std::string> GetNote(const std::string& key) const;
    void SetNote(const std::string& key, std::string note);

    // Null when there is no such row.
    const SingleData* GetLineFromKey(const std::string& key) const { return Find(key); }
    // AddData refuses a key that is taken, and SetData replaces its row.
    void AddData(SingleData data);
    void SetData(SingleData data);
    void RemoveData(std::string key);

private:
    bool IsKeyColumn(const std::string& key) const;
    std::string Claim(SingleData& row, const char* keylessMessage) const;
};

}  // namespace tamberlode
