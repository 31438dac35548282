/*
 * Gathers the registration of the framework, sheets, battle, effects and screens into one call,
 * the framework's classes first.
 */
#include "game/types.h"

#include "framework/types.h"
#include "game/battle/types.h"
#include "game/data/types.h"
#include "game/fx/types.h"
#include "game/screens/types.h"

namespace tamberlode {

void RegisterGameTypes() {
    RegisterFrameworkTypes();
    RegisterSheetTypes();
    RegisterBattleTypes();
    RegisterEffectTypes();
    RegisterScreenTypes();
}

}  // namespace tamberlode
