#include "game/types.h"

#include "engine/core/type_of.h"
#include "framework/types.h"

namespace tamberlode {

void RegisterGameTypes() {
    RegisterFrameworkTypes();
}

}  // namespace tamberlode
