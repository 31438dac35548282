/*
 * Checks the tables against one another, the catalogue and the loaded resources, and throws a
 * Refusal at the first fault. CheckGameRules first looks for the rows that the game itself needs,
 * then hands each row to Rules, which picks its checks by the name of the sheet. These rest on
 * small helpers that look up a row, text, sound or sprite and refuse the cell that named it.
 */
#include "tools/pack/sheet_rules.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "framework/data/value_converters.h"
#include "framework/locale/localisation_data.h"

namespace tamberlode::pack {
namespace {

// Each is a column of a wave, the start of its sheet's name and the start of its texts' keys.
const std::string kCardKinds[] = {"Enemy", "Chest", "Item", "Weapon", "Wear"};

// The rows that the game finds by an id of its own, not one that a sheet names.
const struct {
    const char* sheet;
    const char* id;
    // Ends the message, as in: there is no row "1", the coin of every coin drop.
    const char* use;
} kRowsOfTheGame[] = {
    {"HeroTable", "0", "the hero whom every new player has"},
    {"ItemTable", "1", "the coin of every coin drop"},
    {"LevelEndless", "10001", "the level that is always open"},
};

std::vector<std::string> ListIn(const Cell& cell) {
    return ObjectConvertUtility::ConvertStringArraryValue(cell.text);
}

// The key is often built from the cell, so the message quotes the key while the place comes from
// the cell. If Localisation_New itself is not loaded, the first key asked for is refused.
void NeedText(const Cell& cell, const std::string& key) {
    const auto texts = resources::Load<LocalisationData>("Localisation_New");
    if (!texts || !texts->ContainsEntry(key)) cell.Refuse("there is no text \"{0}\"", key);
}

// The match is exact, so "Coin" is refused where "coin" is wanted.
void NeedOneOf(const Cell& cell, const std::string& text, const std::vector<std::string>& words) {
    if (std::ranges::count(words, text) == 0) {
        cell.Refuse("\"{0}\" is not one of {1}", text, Join(words, ", "));
    }
}

// One clip that begins with the prefix is enough. A blank cell asks for no sound and passes, even
// when there are no clips at all.
void NeedSound(const Cell& prefix) {
    const auto matches = [&](const auto& clip) { return clip->name.starts_with(prefix.text); };
    if (!prefix.text.empty() && std::ranges::none_of(resources::FindAll("Audio"), matches)) {
        prefix.Refuse("there is no sound whose name begins with \"{0}\"", prefix.text);
    }
}

void CheckCoinRange(const Cell& cell) {
    const std::vector<std::string> bounds = Split(cell.text, ',');
    // The size is tested first, so both bounds exist when they are read. "0,5" and "5,5" pass;
    // "5", "5,2" and "-1,5" do not. Number itself refuses a bound that is not a whole number.
    if (bounds.size() != 2 || cell.Number(bounds[0]) < 0 ||
        cell.Number(bounds[0]) > cell.Number(bounds[1])) {
        cell.Refuse("\"{0}\" is no coin range: two numbers from 0 up, the lower first", cell.text);
    }
}

class Rules {
public:
    Rules(const Tables& tables, const Catalogue& catalogue)
        : _tables(tables), _catalogue(catalogue) {}

    // A sheet that matches no name here has no rules and passes. For a card the name is put
    // together from its kind, so "Weapon" gives WeaponTable.
    void Check(const std::string& sheet, const Row& row) const {
        for (const std::string& kind : kCardKinds) {
            if (sheet == kind + "Table") CheckCard(kind, row);
        }
        if (sheet == "HeroTable") CheckHero(row);
        if (sheet == "LevelCell") CheckWave(row);
        if (sheet == "LevelNormal" || sheet == "LevelDaily") CheckWavesOfLevel(row);
        if (sheet == "LevelEndless") CheckEndlessLevel(row);
        if (sheet == "LevelReward") CheckRewards(row);
    }

private:
    // Several files may fill the same sheet class, and the row may be in whichever of them. With
    // no such sheet the range is empty, none_of is true, and the cell is refused.
    void NeedRow(const Cell& cell, const std::string& sheet, const std::string& id) const {
        const auto [first, last] = _tables.equal_range(sheet);
        if (std::none_of(first, last, [&](const auto& entry) { return entry.second.HasRow(id); })) {
            cell.Refuse("{0} has no row \"{1}\"", sheet, id);
        }
    }

    // An entry with an empty bundle name is built in, and the sprite must be stored the way the
    // caller asks. A card's cell holds the whole path but a hero's lacks "Sprites/", so the
    // message quotes the cell as it was written.
    void NeedSprite(const Cell& cell, const std::string& path, Storage storage) const {
        const bool isBuiltIn = storage == Storage::BuiltIn;
        const Entry* sprite = path.starts_with("Sprites/") ? _catalogue.Find(path) : nullptr;
        if (!sprite || sprite->bundle.empty() != isBuiltIn) {
            cell.Refuse("there is no {0} sprite \"{1}\"", isBuiltIn ? "built-in" : "bundled",
                        cell.text);
        }
    }

    // The text's key is the kind followed by the ID: row 12 of WeaponTable needs "Weapon12".
    void CheckCard(const std::string& kind, const Row& row) const {
        NeedText(row["ID"], kind + row["ID"].text);
        NeedSprite(row["sprite"], row["sprite"].text, Storage::BuiltIn);
        if (kind == "Weapon" || kind == "Wear") NeedSound(row["soundPrefix"]);
    }

    void CheckHero(const Row& row) const {
        const Cell& id = row["ID"];
        NeedText(id, "Hero" + id.text);
        NeedText(id, "Hero" + id.text + "des");
        NeedSprite(row["sprite"], "Sprites/" + row["sprite"].text, Storage::Bundle);
        NeedOneOf(row["unlocktype"], row["unlocktype"].text, {"coin", "diamond"});
        if (const Cell& attack = row["attack"]; attack.Number(attack.text) < 1) {
            attack.Refuse("a hero who cannot hurt could lock the board");
        }
    }

    void CheckWave(const Row& row) const {
        bool hasCards = false;
        for (const std::string& kind : kCardKinds) {
            const Cell& cell = row[kind];
            for (const auto& [id, count] : CardsIn(cell)) {
                NeedRow(cell, kind + "Table", id);
                if (count < 0) cell.Refuse("the count of \"{0}\" is below 0", id);
                // A count of 0 is allowed but adds nothing, so a wave with only zero counts is
                // refused below.
                hasCards |= count > 0;
            }
        }
        // No single cell is at fault here, so the message points at the first kind's column,
        // Enemy.
        if (!hasCards) row[kCardKinds[0]].Refuse("the wave has no cards of any kind");
    }

    // The parser's error does not know its cell, so it is thrown again as a Refusal that does. The
    // message goes in as an argument, not as the pattern, since it may contain braces.
    static OrderedMap<std::string, int> CardsIn(const Cell& cell) {
        try {
            return StringExtends::ToStr_IntDictionary(cell.text);
        } catch (const Error& error) {
            cell.Refuse("{0}", error.what());
        }
    }

    void CheckWavesOfLevel(const Row& row) const {
        const Cell& endlessWaves = row["EndlessCellIds"];
        for (const Cell* cell : {&row["CellIds"], &endlessWaves}) {
            for (const std::string& wave : ListIn(*cell)) NeedRow(*cell, "LevelCell", wave);
        }
        // An unreadable Endless gives an empty optional, which does not equal true and so passes
        // here; CheckCell refuses it when the field is a Bool. The endless waves that are listed
        // must exist even if the level is not endless.
        if (TryParseBool(row["Endless"].text) == true && ListIn(endlessWaves).empty()) {
            endlessWaves.Refuse("an endless level needs endless waves");
        }
    }

    void CheckEndlessLevel(const Row& row) const {
        CheckWavesOfLevel(row);
        CheckCoinRange(row["CoinRange"]);
        for (const char* column : {"Name", "Des"}) NeedText(row[column], row[column].text);
    }

    // A reward row's ID is that of an endless level, and each other column holds one reward or is
    // blank. The pair coin and 50 passes, coin and -1 does not, and unlockendless with 10001
    // passes only if LevelEndless has that row.
    void CheckRewards(const Row& row) const {
        NeedRow(row["ID"], "LevelEndless", row["ID"].text);
        for (const Cell& cell : row.cells) {
            const std::vector<std::string> reward = ListIn(cell);
            if (cell.column == "ID" || reward.empty()) continue;
            if (reward.size() != 2) cell.Refuse("a reward is a kind and a value");
            NeedOneOf(cell, reward[0], {"coin", "diamond", "unlockendless"});
            if (reward[0] == "unlockendless") {
                NeedRow(cell, "LevelEndless", reward[1]);
            } else if (cell.Number(reward[1]) < 0) {
                cell.Refuse("the amount is below 0");
            }
        }
    }

    // Both are held by reference, so they must outlive the Rules.
    const Tables& _tables;
    const Catalogue& _catalogue;
};

}  // namespace

void CheckGameRules(const Tables& tables, const Catalogue& catalogue) {
    for (const auto& [sheet, id, use] : kRowsOfTheGame) {
        const auto [first, last] = tables.equal_range(sheet);
        // A pack without the sheet passes. With several files of the class, a row in one of them
        // is enough, and the refusal names the first file. Its header has a cell 0, since Table
        // refuses an empty header.
        if (first != last &&
            std::none_of(first, last, [&](const auto& entry) { return entry.second.HasRow(id); })) {
            throw Refusal({first->second.header.cells[0].place.file},
                          Format("there is no row \"{0}\", {1}", id, use));
        }
    }
    const Rules rules(tables, catalogue);
    for (const auto& [sheet, table] : tables) {
        for (const Row& row : table.rows) rules.Check(sheet, row);
    }
}

}  // namespace tamberlode::pack
