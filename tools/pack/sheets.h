#pragma once

#include "tools/pack/catalogue.h"
#include "tools/pack/sources.h"

namespace tamberlode::pack {

// "HeroTable_HeroConfig.csv" fills a HeroTable. What the rows refer to must have been added.
void AddSheets(Catalogue& catalogue, const Sources& sources);

}  // namespace tamberlode::pack
