// The real battle scene, dealt from a few rows of its own and played by taps.
//
// The hero has 10 health and 3 attack, and gains 3 and 1 with a level. Unless a test says otherwise
// the bag holds nothing but coins of the value 5, and a coin drop is worth 7.
#pragma once

#include <gmock/gmock.h>

#include "engine/services/ad_stage.h"
#include "game/battle/battle_temp_repository.h"
#include "game/battle/card_repository.h"
#include "game/battle/cards/hero_card.h"
#include "game/battle/map_manager.h"
#include "game/data/card_data_manager.h"
#include "tests/support/player.h"

namespace tamberlode {

constexpr Vector2 kMiddle{1, 1};
constexpr Vector2 kEast{2, 1};
constexpr Vector2 kWest{0, 1};
constexpr Vector2 kNorth{1, 2};

class Board : public testing::Test {
protected:
    Board();

    void Begin();

    // Each replaces the card in a cell.
    void PutEnemy(Vector2 cell, int health, int attack);
    void PutItem(Vector2 cell, const std::string& effect, int value);
    void PutWeapon(Vector2 cell, int value);
    void PutWear(Vector2 cell, int value);
    void PutChest(Vector2 cell, const std::string& rewardType);

    static Card* At(Vector2 cell) { return CardRepository::Instance().GetCardAtPoint(cell); }
    static MapManager& manager() { return *Ref<MapManager>(scene::FindComponent<MapManager>()); }
    static Hero& hero() { return manager().Hero; }

    // A text of the card in a cell, by its object's name.
    static std::string Shown(Vector2 cell, const std::string& textName);
    // The floating numbers that a card shows from now until it has no more.
    std::vector<std::string> NumbersOn(Vector2 cell);

    void Tap(Vector2 cell) { player.Tap(At(cell)->object()); }
    // Taps, and waits until the board takes input again.
    void Play(Vector2 cell);
    // From the frame before the call's, to the frame in which the condition holds.
    double SecondsUntil(const std::function<bool()>& condition);

    Player player;
    CardDataManager& hub = CardDataManager::instance();
    HeroTable_Data& heroRow = hub.HeroRepository->Heroes[0];
    LevelEndless_Data level;
    LevelCell_Data wave;

private:
    template <class Entity, class Kind, class Record>
    void Put(Vector2 cell, const Record& record);
};

template <class Gear>
Gear MakeGear(int value, const std::string& effect = {}) {
    Gear gear;
    gear.sprite = "Sprites/weapon_sword";
    gear.soundPrefix = "sword_hit";
    gear.value = value;
    gear.effect = effect;
    return gear;
}

}  // namespace tamberlode
