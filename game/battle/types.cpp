/*
 * Registers the types of the battle under "game": first the card classes with the two enums that
 * go with them, then the manager, the engines and the card repository. It takes a single call to
 * RegisterBattleTypes.
 */
#include "game/battle/types.h"

#include "engine/core/type_of.h"
#include "game/battle/card_repository.h"
#include "game/battle/cards/hero_card.h"
#include "game/battle/map_manager.h"
#include "game/battle/tier_engine.h"
#include "game/battle/value_deviance_engine.h"

namespace tamberlode {

void RegisterBattleTypes() {
    types::Register<Card, HeroCard, EnemyCard, ItemCard, WeaponCard, WearCard, ChestCard, DropCard,
                    ActiveEntity, Drop::DropType>("game");
    types::Register<MapManager, MapInitializerEngine, MovementEngine, CombatEngine, SkillEngine,
                    CardRepository, TierEngine, ValueDevianceEngine>("game");
}

}  // namespace tamberlode
