/*
 * Reads a CSV file into rows whose cells carry their own place, row name and column. The header
 * goes through the same MakeRow as the rows below it, which leaves each row exactly as long as the
 * header.
 */
#include "tools/pack/table.h"

#include <algorithm>

#include "engine/core/files.h"
#include "framework/locale/csv_reader.h"

namespace tamberlode::pack {
namespace {

Row MakeRow(CsvReader::Row texts, const CsvReader::Row& columns, const Place& place) {
    const auto cellAt = [&](std::size_t i) {
        return Cell{place, texts[0], i < columns.size() ? columns[i] : ToText(i + 1),
                    i < texts.size() ? texts[i] : ""};
    };
    // With three columns, a fourth text is refused under the column name "4". Two texts pass and
    // the last cell is left empty; a single text is refused at the second column.
    if (texts.size() > columns.size()) cellAt(columns.size()).Refuse("the header ends before it");
    // The reader gives no cell for a blank one at the end of a line.
    if (texts.size() + 1 < columns.size()) cellAt(texts.size()).Refuse("the row ends too early");

    Row row;
    for (std::size_t i = 0; i < columns.size(); ++i) row.cells.push_back(cellAt(i));
    return row;
}

}  // namespace

int Cell::Number(const std::string& piece) const {
    const std::optional<int> number = TryParseInt(piece);
    if (!number) Refuse("\"{0}\" is not a whole number", piece);
    return *number;
}

const Cell& Row::operator[](std::string_view column) const {
    const auto found = std::ranges::find(cells, column, &Cell::column);
    if (found != cells.end()) return *found;
    // There is no real cell to blame, so one is made up from the row's first cell and the column
    // asked for.
    Cell{cells[0].place, cells[0].row, std::string(column)}.Refuse("there is no such column");
}

Table::Table(const std::string& file) {
    CsvReader reader(files::Read(file));
    const CsvReader::Row columns = reader.Next().value_or(CsvReader::Row());
    if (columns.empty()) throw Refusal({file}, "there is no header row");
    header = MakeRow(columns, columns, {file, reader.line()});
    for (const Cell& cell : header.cells) {
        // The look-up gives the first column of that name, so a later one with the same name has
        // another address.
        if (&header[cell.column] != &cell) cell.Refuse("the column is there twice");
    }

    while (const auto texts = reader.Next()) {
        Row row = MakeRow(*texts, columns, {file, reader.line()});
        const Cell& name = row.cells[0];
        if (name.text.empty()) name.Refuse("it must not be empty");
        // HasRow sees only the rows already stored, so this must come before the push_back.
        if (HasRow(name.text)) name.Refuse("an earlier row has the same {0}", name.column);
        rows.push_back(std::move(row));
    }
}

bool Table::HasRow(std::string_view name) const {
    return std::ranges::any_of(rows, [&](const Row& row) { return row.cells[0].text == name; });
}

}  // namespace tamberlode::pack
