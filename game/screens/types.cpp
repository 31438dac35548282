#include "game/screens/types.h"

#include "engine/core/type_of.h"
#include "game/screens/re_life_window.h"
#include "game/screens/statuses.h"

namespace tamberlode {

void RegisterScreenTypes() {
    types::Register<First, Second, ReLifeWindow>("game");
}

}  // namespace tamberlode
