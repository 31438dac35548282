/*
 * Sells levels within a run for stars. Both offers derive the price from the run's current level
 * and share Buy, which pays, raises the level and refreshes the offers found in the scene. Their
 * texts are rebuilt from the hero and the run at each refresh, so no offer keeps a price or level
 * of its own.
 */
#include "game/screens/level_up.h"

#include "engine/scene/scene.h"
#include "framework/app/constants.h"
#include "game/battle/battle_temp_repository.h"
#include "game/data/card_data_manager.h"
#include "game/data/growth.h"
#include "game/data/texts.h"
#include "game/screens/price_tag.h"

namespace tamberlode {

int LevelUpOffer::NextLevelCost() {
    // Base and step are the same constant, so the cost climbs by one step per level: 2 at level 0,
    // 4 at level 1, 6 at level 2.
    return Grown(Const::UpGreadStar, Const::UpGreadStar, currentRun().GetCurrentLevel());
}

void LevelUpOffer::Buy() {
    const int cost = NextLevelCost();
    // The stars are checked before the guard, so a press that cannot be paid does not start the
    // guard's waiting time.
    if (currentRun().GetCurrentStar() < cost || !_purchases.Admit()) return;
    currentRun().AddStar(-cost);
    currentRun().AddLevel(1);
    // The row lies under the panel while that is shown.
    for (LevelUpOffer* offer : scene::FindComponents<LevelUpOffer>()) offer->RefreshUI();
}

int LevelUpOffer::PriceNextLevel() {
    const int cost = NextLevelCost();
    for (PriceTag* tag : object().GetComponentsInChildren<PriceTag>()) tag->price = cost;
    return cost;
}

void GameCharacterPlayerItem::RefreshUI() {
    const HeroTable_Data hero = hub().CurrentHero();
    attackText->text = "+ " + ToText(hero.everyLevelAttack);
    healthText->text = "+ " + ToText(hero.everyLevelHealth);
    StarText->text = Format("{0}/{1}", PriceNextLevel(), currentRun().GetCurrentStar());
    desText->text = Localised("UseStarUpgrade");
}

void GameCharacterFun1::RefreshUI() {
    const HeroTable_Data hero = hub().CurrentHero();
    const auto show = [&](int level, Text& title, Text& attack, Text& health) {
        // Levels count from 0 but are shown from 1: at level 0 the panel compares LV.1 with LV.2.
        title.text = "LV." + ToText(SaturatingAdd(level, 1));
        attack.text = ToText(Grown(hero.attack, hero.everyLevelAttack, level));
        health.text = ToText(Grown(hero.health, hero.everyLevelHealth, level));
    };
    const BattleTempData& run = currentRun();
    CharacterName->text = hero.name;
    show(run.GetCurrentLevel(), *preLevel, *preTextAttack, *preTextHealth);
    show(SaturatingAdd(run.GetCurrentLevel(), 1), *nestLevel, *nestTextAttack, *nestTextHealth);
    UpLevelNeedStar->text = ToText(PriceNextLevel());
    lastStar->text = ToText(run.GetCurrentStar());
    lastCoin->text = ToText(run.GetCurrentCoin());
}

}  // namespace tamberlode
