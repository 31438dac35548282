#pragma once

#include "tools/pack/catalogue.h"
#include "tools/pack/sources.h"

namespace tamberlode::pack {

// Builds and validates the scenes and templates. They may name anything, so they are added last.
void AddTemplates(Catalogue& catalogue, const Sources& sources);

}  // namespace tamberlode::pack
