// The CSV form of LocalisationData. Whatever is written reads back the same.
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/data/text_encoding.h"
#include "framework/locale/localisation_data.h"

namespace tamberlode {
namespace {

// The game's own texts are under 10 KiB.
constexpr std::size_t kLargestCsv = std::size_t{16} << 20;

// Quotes inside are doubled, so say "hi" is written as "say ""hi""".
std::string Enclose(std::string_view text) {
    return '"' + ReplaceAll(text, "\"", "\"\"") + '"';
}

std::string WriteCell(const std::string& text, bool isLast) {
    // A comma, a quote or a line break would otherwise alter the row's structure. An empty last
    // cell is written as a pair of quotes, so that the row doesn't end in a bare comma.
    const bool wouldBeMisread = text.find_first_of("\",\r\n") != std::string::npos ||
                                text.starts_with('\'') || (text.empty() && isLast);
    return wouldBeMisread ? Enclose(text) : text;
}

std::string WriteRow(const std::string& first, const std::vector<std::string>& rest) {
    return first + "," + Join(rest, ",") + (rest.empty() ? "" : "\n");
}

std::string WriteEntry(const LocalisationEntry& entry) {
    std::vector<std::string> cells;
    for (const auto& text : entry.Languages) {
        // A text that was never set is refused, not written as an empty one, since the two would
        // look alike in the file.
        if (!text) throw NoneError(Format("The entry \"{0}\" lacks a text", entry.Key));
        // Compares addresses, not contents, to find the last cell, so `text` has to remain a
        // reference.
        cells.push_back(WriteCell(*text, &text == &entry.Languages.back()));
    }
    return WriteRow(Enclose(entry.Key), cells);
}

}  // namespace

bool LocalisationData::WriteCsv(const std::string& filename) const {
    try {
        std::vector<std::string> names;
        for (const Language& language : _languages) names.push_back(Enclose(language.Name));
        std::string csv = WriteRow("KEY", names);
        // The whole text is built before the file is touched, so an entry that throws leaves the
        // earlier file as it was.
        for (const auto& entry : _entries) csv += WriteEntry(*entry);
        files::Replace(filename, EncodeText(csv, TextEncoding::Utf8));
        return true;
    } catch (const Error& error) {
        log::Warning(Format("An error occurred writing the csv file: {0}", error.what()));
        return false;
    }
}

std::shared_ptr<LocalisationData> LocalisationData::LoadCsv(const std::string& filename) {
    try {
        CsvReader reader = FromReader(files::Read(filename, kLargestCsv));
        // The ParseError that the other overload throws for a row with too many cells is caught
        // here.
        return LoadCsv(reader);
    } catch (const Error& error) {
        log::Warning(Format("An error occurred loading the csv file: {0}", error.what()));
        return nullptr;
    }
}

std::shared_ptr<LocalisationData> LocalisationData::LoadCsv(CsvReader& reader) {
    // An empty file gives an empty header and so ends in the warning below. The first cell isn't
    // compared with "KEY".
    const CsvReader::Row header = reader.Next().value_or(CsvReader::Row());
    if (header.size() < 2) {
        log::Warning("File should contain at least 2 columns (KEY,<Language>");
        return nullptr;
    }
    const auto data = std::make_shared<LocalisationData>();
    // The header has names only, so the languages get empty codes.
    for (std::size_t i = 1; i < header.size(); ++i) data->AddLanguage(header[i]);

    while (const auto row = reader.Next()) {
        auto& texts = data->AddEntry(row->front()).Languages;
        // Keeps the copy below within `texts`. With two languages the key is in column 1 and the
        // texts are in 2 and 3, so the first cell too many is in column 4, which is 2 + 2.
        if (row->size() - 1 > texts.size()) {
            throw ParseError(Format("column {0}: \"{1}\" has more texts than there are languages",
                                    texts.size() + 2, row->front()));
        }
        // A short row leaves the remaining texts as they were, which is none for a new entry. A
        // repeated key writes over the texts of its earlier row.
        std::copy(row->begin() + 1, row->end(), texts.begin());
    }
    return data;
}

}  // namespace tamberlode
