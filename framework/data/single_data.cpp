#include "framework/data/single_data.h"

#include "framework/data/data_table.h"
#include "framework/data/parse_tool.h"

namespace tamberlode {
namespace {

// The getters word their errors in a few ways. {0} is the table, {1} the column, {2} the row and
// {3} the cell.
struct Wording {
    const char* missing;
    const char* unreadable;
};

constexpr char kMissing[] = "by ->{1}<- TableName is : ->{0}<- singleDataName : ->{2}<-";
constexpr Wording kIntWording{"TableName is :->{0}<- key : ->{1}<-  singleDataName : ->{2}<-",
                              "key : ->{1}<-  singleDataName : ->{2}<- content: ->{3}"};
constexpr Wording kFloatWording{kMissing, "key :->{1}<-  singleDataName : ->{2}"};
constexpr Wording kBoolWording{kMissing, "key->{1}<-  singleDataName : ->{2}<- content: ->{3}"};
constexpr Wording kPlainWording{kMissing, "key->{1}<-  singleDataName : ->{2}"};

template <class T>
T Read(const SingleData& row, const std::string& key, T (*parse)(std::string_view),
       const char* getter, const Wording& wording) {
    const DataTable* table = row.data.get();
    const std::string* cell = row.Find(key);
    if (!cell && table) cell = table->m_defaultValue.Find(key);

    const auto describe = [&](const std::string& pattern) {
        return Format(pattern, table ? table->m_tableName : "", key, row.m_SingleDataKey,
                      cell ? *cell : "");
    };
    if (!cell) {
        throw MissingKeyError("Don't Exist Value or DefaultValue " + describe(wording.missing));
    }
    try {
        return parse(*cell);
    } catch (const ParseError& error) {
        throw ParseError(Format("SingleData {0} Error {1} {2}<- \n{3}", getter,
                                describe("TableName is :->{0}<-"), describe(wording.unreadable),
                                ExceptionText(error)));
    }
}

}  // namespace

int SingleData::GetInt(const std::string& key) const {
    return Read(*this, key, &ParseInt, "GetInt", kIntWording);
}

float SingleData::GetFloat(const std::string& key) const {
    return Read(*this, key, &ParseFloat, "GetFloat", kFloatWording);
}

bool SingleData::GetBool(const std::string& key) const {
    return Read(*this, key, &ParseBool, "GetBool", kBoolWording);
}

std::optional<std::string> SingleData::GetString(const std::string& key) const {
    return Read(*this, key, &StringFilter, "GetString", kPlainWording);
}

Vector2 SingleData::GetVector2(const std::string& key) const {
    return Read(*this, key, &ParseTool::String2Vector2, "GetVector2", kPlainWording);
}

Vector3 SingleData::GetVector3(const std::string& key) const {
    return Read(*this, key, &ParseTool::String2Vector3, "GetVector3", kPlainWording);
}

Color SingleData::GetColor(const std::string& key) const {
    return Read(*this, key, &ParseTool::String2Color, "GetColor", kPlainWording);
}

std::vector<int> SingleData::GetIntArray(const std::string& key) const {
    return Read(*this, key, &ParseTool::String2IntArray, "GetIntArray", kIntWording);
}

std::vector<float> SingleData::GetFloatArray(const std::string& key) const {
    return Read(*this, key, &ParseTool::String2FloatArray, "GetFloatArray", kFloatWording);
}

std::vector<bool> SingleData::GetBoolArray(const std::string& key) const {
    return Read(*this, key, &ParseTool::String2BoolArray, "GetBoolArray", kFloatWording);
}

std::vector<std::string> SingleData::GetStringArray(const std::string& key) const {
    return Read(*this, key, &ParseTool::String2StringArray, "GetStringArray", kPlainWording);
}

std::vector<Vector2> SingleData::GetVector2Array(const std::string& key) const {
    return Read(*this, key, &ParseTool::String2Vector2Array, "GetVector2", kPlainWording);
}

std::vector<Vector3> SingleData::GetVector3Array(const std::string& key) const {
    return Read(*this, key, &ParseTool::String2Vector3Array, "GetVector3Array", kPlainWording);
}

std::optional<std::string> SingleData::StringFilter(std::string_view content) {
    for (const std::string_view none : {"Null", "null", "NULL", "nu11", "none", "nil", ""}) {
        if (content == none) return std::nullopt;
    }
    return std::string(content);
}

}  // namespace tamberlode
