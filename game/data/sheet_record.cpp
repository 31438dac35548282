/*
 * Turns a record into text by way of JSON: FieldsAsText writes each field as name=value, with
 * CellText giving the value. RecordType supplies the registered type that the conversion needs,
 * and throws when there is none.
 */
#include "game/data/sheet_record.h"

#include "engine/core/json_mapping.h"

namespace tamberlode {
namespace {

std::string CellText(const Json& value) {
    if (value.isBool()) return ToText(value.boolean());
    if (!value.isList()) return value.isText() ? value.text() : value.Dump();
    std::vector<std::string> elements;
    // Lists within lists come out flat: [[1,2],3] gives 1,2,3.
    for (const Json& element : value.list()) elements.push_back(CellText(element));
    return Join(elements, ",");
}

}  // namespace

const Type& detail::RecordType(const std::type_info& info) {
    if (const Type* type = types::Find(info)) return *type;
    throw MissingKeyError("The record " + ClassName(info) + " is not registered");
}

std::string detail::FieldsAsText(TypedPointer record) {
    const Json fields = ToJson(record);
    std::vector<std::string> items;
    for (const auto& [name, value] : fields.map()) items.push_back(name + "=" + CellText(value));
    return Join(items, ",");
}

}  // namespace tamberlode
