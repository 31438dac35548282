#pragma once

#include "tools/pack/catalogue.h"
#include "tools/pack/sources.h"

namespace tamberlode::pack {

// Every key must have a text in each language, with the same placeholders and in characters that
// the fonts have.
void AddLocales(Catalogue& catalogue, const Sources& sources);

}  // namespace tamberlode::pack
