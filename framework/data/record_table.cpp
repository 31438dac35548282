#include "framework/data/record_table.h"

#include "framework/data/json_tool.h"

namespace tamberlode {
namespace {

template <class T, class Getter>
T ReadOr(const SingleField* field, Getter getter, const T& defaultValue) {
    return field ? (field->*getter)() : defaultValue;
}

}  // namespace

RecordTable RecordTable::Analysis(std::string_view data) {
    return {JsonTool::Json2Dictionary<SingleField>(data)};
}

std::string RecordTable::Serialize(const RecordTable& table) {
    return JsonTool::Dictionary2Json<SingleField>(table);
}

const SingleField& RecordTable::GetRecord(const std::string& key) const {
    if (const SingleField* field = Find(key)) return *field;
    throw MissingKeyError("RecordTable Not Find " + key);
}

std::string RecordTable::GetRecord(const std::string& key, const std::string& defaultValue) const {
    return ReadOr(Find(key), &SingleField::GetString, defaultValue);
}

std::string RecordTable::GetRecord(const std::string& key, const char* defaultValue) const {
    return GetRecord(key, std::string(defaultValue));
}

bool RecordTable::GetRecord(const std::string& key, bool defaultValue) const {
    return ReadOr(Find(key), &SingleField::GetBool, defaultValue);
}

int RecordTable::GetRecord(const std::string& key, int defaultValue) const {
    return ReadOr(Find(key), &SingleField::GetInt, defaultValue);
}

float RecordTable::GetRecord(const std::string& key, float defaultValue) const {
    return ReadOr(Find(key), &SingleField::GetFloat, defaultValue);
}

Vector2 RecordTable::GetRecord(const std::string& key, Vector2 defaultValue) const {
    return ReadOr(Find(key), &SingleField::GetVector2, defaultValue);
}

Vector3 RecordTable::GetRecord(const std::string& key, Vector3 defaultValue) const {
    return ReadOr(Find(key), &SingleField::GetVector3, defaultValue);
}

Color RecordTable::GetRecord(const std::string& key, Color defaultValue) const {
    return ReadOr(Find(key), &SingleField::GetColor, defaultValue);
}

}  // namespace tamberlode
