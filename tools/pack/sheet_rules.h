// What the game's sheets must say for the game to run: every row, picture, sound and text that they
// name exists, and so does every row that the game looks for by an id of its own; and the waves and
// levels can be dealt.
#pragma once

#include <map>
#include <string>

#include "tools/pack/catalogue.h"
#include "tools/pack/table.h"

namespace tamberlode::pack {

// By the name of the sheet's class.
using Tables = std::multimap<std::string, Table>;

void CheckGameRules(const Tables& tables, const Catalogue& catalogue);

}  // namespace tamberlode::pack
