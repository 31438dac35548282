// Reads comma-separated text row by row.
//
// Empty lines are skipped, and nothing is trimmed. A cell that begins with a quotation mark or an
// apostrophe runs to the next one that is not doubled, across line ends. No cell follows a comma
// that ends its line, so a row whose last cell is blank comes one cell short.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tamberlode {

class CsvReader {
public:
    using Row = std::vector<std::string>;

    // A byte-order mark is honoured.
    explicit CsvReader(const std::string& bytes);

    // None after the last row.
    std::optional<Row> Next();

    // The line on which the latest row began, counted from 1.
    int line() const { return _rowLine; }

private:
    bool atEnd() const { return _position == _text.size(); }
    bool atLineEnd() const;
    char Take();
    std::string TakeEnclosedCell();
    std::string TakePlainCell();

    std::string _text;
    std::size_t _position = 0;
    int _line = 1;
    int _rowLine = 0;
};

}  // namespace tamberlode
