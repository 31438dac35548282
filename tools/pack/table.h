// A CSV file with a header row, whose first column names each row. Every cell can say where it is.
#pragma once

#include <string>
#include <vector>

#include "tools/pack/refusal.h"

namespace tamberlode::pack {

struct Cell {
    Place place;
    std::string row;  // the text of the row's first cell
    std::string column;
    std::string text;

    template <class... Arguments>
    [[noreturn]] void Refuse(std::string_view reason, const Arguments&... arguments) const {
        throw Refusal(
            place, Format("row \"{0}\", column {1}: ", row, column) + Format(reason, arguments...));
    }

    // The cell or a piece of it, which must be a whole number.
    int Number(const std::string& piece) const;
};

struct Row {
    std::vector<Cell> cells;

    const Cell& operator[](std::string_view column) const;
};

struct Table {
    // Refuses a column or a row's name that is there twice, and a row of the wrong length.
    explicit Table(const std::string& file);

    bool HasRow(std::string_view name) const;

    Row header;
    std::vector<Row> rows;
};

}  // namespace tamberlode::pack
