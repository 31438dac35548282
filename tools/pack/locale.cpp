/*
 * Checks each table of translated texts and then adds it to the catalogue as a built-in resource.
 * The checks go through Table, whose cells can refuse a fault where it stands; the resource comes
 * from a second read of the same file. Since characters are checked against the packed fonts,
 * those must be loadable before this runs.
 */
#include "tools/pack/locale.h"

#include <set>

#include "engine/core/files.h"
#include "framework/locale/localisation_data.h"
#include "tools/pack/media.h"
#include "tools/pack/table.h"

namespace tamberlode::pack {
namespace {

// "{0} of {1,3}" gives 0 and 1: a number ends at a comma or a closing brace. A set ignores order
// and repeats, so a translation may move its placeholders.
std::set<int> PlaceholdersOf(const Cell& cell) {
    const std::string text = ReplaceAll(cell.text, "{{", "");
    std::set<int> numbers;
    for (std::size_t at = 0; (at = text.find('{', at)) != std::string::npos;) {
        const std::size_t end = text.find_first_of(",}", ++at);
        const auto number = TryParseInt(text.substr(at, end - at));
        if (!number || end == std::string::npos) cell.Refuse("a placeholder is broken");
        numbers.insert(*number);
    }
    return numbers;
}

void CheckTexts(const Row& row) {
    const Cell& first = row.cells[1];
    for (const Cell& cell : std::span(row.cells).subspan(1)) {
        if (Trim(cell.text).empty()) cell.Refuse("the text is missing");
        if (PlaceholdersOf(cell) != PlaceholdersOf(first)) {
            cell.Refuse("the placeholders differ from those in {0}", first.column);
        }
        if (const auto reason = WhyNotShowable(cell.text)) cell.Refuse("{0}", *reason);
    }
}

}  // namespace

void AddLocales(Catalogue& catalogue, const Sources& sources) {
    for (const Source& file : sources.Files("locale", ".csv")) {
        const Table table(file.path);
        if (table.header.cells.size() < 2) table.header.cells[0].Refuse("no language follows it");
        for (const Row& row : table.rows) CheckTexts(row);

        CsvReader reader(files::Read(file.path));
        catalogue.Add(file.name, LocalisationData::LoadCsv(reader), file.path, Storage::BuiltIn);
    }
}

}  // namespace tamberlode::pack
