/*
 * Shows a closed chest with the loot it holds, then on opening swaps the picture and adds one
 * random bonus to the run's list for that loot. Init settles dropType, which ChestOpen reads to
 * choose the list, so Init comes first.
 */
#include "game/battle/cards/chest_card.h"

#include "engine/core/random.h"
#include "framework/sdk/ad_manager.h"
#include "game/battle/battle_temp_repository.h"
#include "game/data/pictures.h"
#include "game/data/texts.h"

namespace tamberlode {
namespace {

constexpr float kRattleTime = 0.4f;

constexpr int kLeastBonusStars = 2;
constexpr int kMostBonusStars = 4;
constexpr int kLeastBonusCoins = 20;
constexpr int kMostBonusCoins = 34;

}  // namespace

void ChestCard::Init(std::shared_ptr<Chest> chest) {
    _Chest = std::move(chest);
    const ChestTable_Data& data = _Chest->_chestdata;
    _activeEntity = ActiveEntity::Chest;
    // A reward type that matches neither line keeps the default from Card, which is Coin.
    if (data.RewardType == "Coin") dropType = Drop::DropType::Coin;
    if (data.RewardType == "Star") dropType = Drop::DropType::Star;
    rewardSprite->sprite = Drop::SpriteOf(dropType);
    SetName(data.name);
    SetSprite(pictures::At(data.sprite));

    // Asked once, as the card is set up; the label does not follow later changes in availability.
    hasAD = ADManager::instance().IsRewardedVideoAvailable();
    adText->text = hasAD ? Localised("addouble") : "";
}

Tween ChestCard::PlayEffect(const std::string& effectName) {
    return ShakeFor(effectName, kRattleTime);
}

void ChestCard::ChestOpen() {
    SetSprite(pictures::At("Sprites/chest_open"));
    if (dropType == Drop::DropType::Star) {
        // The + 1 lets the largest bonus be drawn too: 2 to 4 stars here, 20 to 34 coins below.
        currentRun().adStars.push_back(random::Range(kLeastBonusStars, kMostBonusStars + 1));
    } else if (dropType == Drop::DropType::Coin) {
        currentRun().adCoins.push_back(random::Range(kLeastBonusCoins, kMostBonusCoins + 1));
    }
}

}  // namespace tamberlode
