/*
 * Turns each CSV file into an object of the sheet class that its name begins with, and adds it to
 * the catalogue as a bundled asset. The parsed tables are kept as well, because the game's rules
 * look across sheets and so run only after the last file is filled.
 */
#include "tools/pack/sheets.h"

#include "engine/core/type_of.h"
#include "framework/data/base_sheet.h"
#include "tools/pack/sheet_rules.h"

namespace tamberlode::pack {
namespace {

// A record passes over a bad number in a list without a word, and does not say in which column a
// cell was bad; so each cell is tried against its field first.
void CheckCell(const Cell& cell, const Type& field) {
    if (field.kind == TypeKind::Integer) cell.Number(cell.text);
    if (field.kind == TypeKind::Bool && !TryParseBool(cell.text)) {
        cell.Refuse("\"{0}\" is neither true nor false", cell.text);
    }
    // An empty cell is let through, so that a list may have nothing in it.
    if (field.kind == TypeKind::List && field.element().kind == TypeKind::Integer &&
        !cell.text.empty()) {
        for (const std::string& piece : Split(cell.text, ',')) cell.Number(piece);
    }
}

std::shared_ptr<Sheet> Fill(const Type& type, const Table& table) {
    const Type& record = type.FindField("dataList")->type().element();
    for (const Cell& column : table.header.cells) {
        if (!record.FindField(column.text)) column.Refuse("{0} has no such field", record.name);
    }
    const std::shared_ptr<Sheet> sheet = types::Create<Sheet>(type);
    for (const Row& row : table.rows) {
        // Looking up by field refuses a field without a column, as the loop above refuses a column
        // without a field.
        for (const Field& field : record.fields) CheckCell(row[field.name], field.type());
        SheetRow values;
        for (const Cell& cell : row.cells) values.Add(cell.column, cell.text);
        try {
            sheet->AddRow(values);
        } catch (const Error& error) {
            // The error names no cell, so the row's first one gives the place and the name.
            const Cell& id = row.cells[0];
            throw Refusal(id.place, Format("row \"{0}\", {1}", id.text, error.what()));
        }
    }
    return sheet;
}

}  // namespace

void AddSheets(Catalogue& catalogue, const Sources& sources) {
    Tables tables;
    for (const Source& file : sources.Files("sheets", ".csv")) {
        // Without an underscore, find gives npos and the whole name is the class name.
        const std::string className = file.name.substr(0, file.name.find('_'));
        // A multimap always inserts, so two files of one class each keep their own table.
        const Table& table = tables.emplace(className, file.path)->second;
        const Type* type = types::Find(className);
        if (!type || !type->DerivesFrom(TypeOf<Sheet>()) || !type->FindField("dataList")) {
            throw Refusal({file.path}, Format("no sheet class is named \"{0}\"", className));
        }
        catalogue.Add("Sheets/" + file.name, Fill(*type, table), file.path, Storage::Bundle);
    }
    CheckGameRules(tables, catalogue);
}

}  // namespace tamberlode::pack
