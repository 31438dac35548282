/*
 * Fills a record from a spreadsheet row by turning each cell into JSON and leaving the conversion
 * to the field's type to FromJson.
 */
#include "framework/data/base_sheet.h"

#include "engine/core/json_mapping.h"
#include "framework/data/value_converters.h"

namespace tamberlode {
namespace {

template <class T>
Json ToList(const std::vector<T>& elements) {
    return Json::List(elements.begin(), elements.end());
}

Json ReadCell(const Value& cell, const Type& type) {
    // A single value goes on as text, even for a number field: a cell holding 5 becomes the string
    // "5".
    if (type.kind != TypeKind::List) return cell.text();
    // A cell "1,2,3" becomes three numbers for a list of integers; lists of other elements are
    // passed on as texts.
    return type.element().kind == TypeKind::Integer
               ? ToList(ObjectConvertUtility::ConvertIntArraryValue(cell))
               : ToList(ObjectConvertUtility::ConvertStringArraryValue(cell));
}

}  // namespace

void FillFromRow(TypedPointer record, const SheetRow& row) {
    for (const Field& field : record.type->fields) {
        // Looked up outside the try block, so the error for a missing column passes unchanged.
        const Value& cell = row.at(std::string(field.name));
        try {
            FromJson(record[field], ReadCell(cell, field.type()));
        } catch (const ParseError& error) {
            throw ParseError(Format("column {0}: {1}", field.name, error.what()));
        }
    }
}

}  // namespace tamberlode
