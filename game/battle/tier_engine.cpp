/*
 * Derives the enemy level from the number of cards dealt and the sheet of the current level.
 */
#include "game/battle/tier_engine.h"

#include "game/battle/battle_temp_repository.h"
#include "game/data/card_data_manager.h"

namespace tamberlode {

int TierEngine::GetCurrentEnemyLevel() const {
    if (PassCard == 0) return 0;
    const auto& levels = hub().levelRepository->endless_Id_Data_dict;
    const int cardsPerLevel = levels.at(ToText(currentRun().Level))->cardsPerLevel;
    // With 20 cards per level, a count of 19 gives 0 and 20 gives 1. The check avoids a division
    // by zero.
    return cardsPerLevel == 0 ? 0 : PassCard / cardsPerLevel;
}

}  // namespace tamberlode
