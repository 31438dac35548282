#include "framework/data/data_table.h"

#include <algorithm>

namespace tamberlode {
namespace {

std::optional<std::string> Lookup(const OrderedMap<std::string, std::string>& byColumn,
                                  const std::string& column) {
    const std::string* found = byColumn.Find(column);
    return found ? std::optional(*found) : std::nullopt;
}

}  // namespace

FieldType DataTable::GetFieldType(const std::string& key) const {
    const FieldType* type = IsKeyColumn(key) ? nullptr : m_tableTypes.Find(key);
    return type ? *type : FieldType::String;
}

void DataTable::SetFieldType(const std::string& key, FieldType type,
                             const std::optional<std::string>& enumType) {
    if (IsKeyColumn(key)) return;
    m_tableTypes[key] = type;
    if (enumType) m_tableEnumTypes[key] = *enumType;
}

std::optional<std::string> DataTable::GetEnumType(const std::string& key) const {
    return Lookup(m_tableEnumTypes, key);
}

std::optional<std::string> DataTable::GetDefault(const std::string& key) const {
    return Lookup(m_defaultValue, key);
}

void DataTable::SetDefault(const std::string& key, std::string value) {
    m_defaultValue[key] = std::move(value);
}

std::optional<std::string> DataTable::GetNote(const std::string& key) const {
    return Lookup(m_noteValue, key);
}

void DataTable::SetNote(const std::string& key, std::string note) {
    m_noteValue[key] = std::move(note);
}

void DataTable::AddData(SingleData data) {
    const std::string key = Claim(data, "Add SingleData fail! The dataTable dont have MainKey!");
    Add(key, std::move(data));
    TableIDs.push_back(key);
}

void DataTable::SetData(SingleData data) {
    const std::string key = Claim(data, "Add SingleData fail! The dataTable dont have MainKeyKey!");
    if (!contains(key)) TableIDs.push_back(key);
    (*this)[key] = std::move(data);
}

void DataTable::RemoveData(std::string key) {
    if (!Remove(key)) throw MissingKeyError("Add SingleData fail!");
    std::erase(TableIDs, key);
}

bool DataTable::IsKeyColumn(const std::string& key) const {
    return !TableKeys.empty() && TableKeys.front() == key;
}

// Ties a row to this table, and answers with its key.
std::string DataTable::Claim(SingleData& row, const char* keylessMessage) const {
    const std::string* key = TableKeys.empty() ? nullptr : row.Find(TableKeys.front());
    if (!key) throw MissingKeyError(keylessMessage);
    row.data = this;
    return row.m_SingleDataKey = *key;
}

}  // namespace tamberlode
