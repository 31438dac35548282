/*
 * Splits decoded text into rows of cells, moving one position forward through it. Take is the only
 * method that advances, so it also counts the lines.
 */
#include "framework/locale/csv_reader.h"

#include "framework/data/text_encoding.h"

namespace tamberlode {

CsvReader::CsvReader(const std::string& bytes) : _text(DecodeText(bytes)) {}

std::optional<CsvReader::Row> CsvReader::Next() {
    while (!atEnd() && atLineEnd()) Take();
    if (atEnd()) return std::nullopt;

    _rowLine = _line;
    Row row;
    while (!atLineEnd()) {
        const char first = _text[_position];
        row.push_back(first == '"' || first == '\'' ? TakeEnclosedCell() : TakePlainCell());
        if (!atLineEnd()) Take();
    }
    return row;
}

bool CsvReader::atLineEnd() const {
    return atEnd() || _text[_position] == '\r' || _text[_position] == '\n';
}

char CsvReader::Take() {
    const char taken = _text[_position++];
    // "\r\n" counts once, at its "\n"; a lone "\r" counts by itself. At the end of the text the
    // index reads the string's terminating null.
    if (taken == '\n' || (taken == '\r' && _text[_position] != '\n')) ++_line;
    return taken;
}

std::string CsvReader::TakeEnclosedCell() {
    const char mark = Take();
    std::string cell;
    while (!atEnd()) {
        const char taken = Take();
        if (taken == mark) {
            // A doubled mark stands for one: "a""b" in quotation marks gives a"b.
            if (_text[_position] != mark) break;
            Take();
        }
        cell += taken;
    }
    return cell;
}

std::string CsvReader::TakePlainCell() {
    std::string cell;
    while (!atLineEnd() && _text[_position] != ',') cell += Take();
    return cell;
}

}  // namespace tamberlode
