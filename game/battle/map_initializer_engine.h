// Lays out the board and deals its cards, as children of this object.
#pragma once

#include <vector>

#include "framework/resources/game_object_manager.h"
#include "game/battle/cards/chest_card.h"
#include "game/battle/cards/enemy_card.h"
#include "game/battle/cards/pickup_cards.h"
#include "game/battle/entities/hero.h"

namespace tamberlode {

class MapInitializerEngine final : public Component {
public:
    // The hero in the middle, and eight cards around. There are no tiers of boards.
    void InitializeMap(Hero& hero, int tier = 0);

    // One draw from the bag. The caller places and registers the card. Null when the bag is empty
    // or the entry names no record.
    Card* GenerateCard(Vector2 mapPosition);

    // Each gives the card its entity, and answers whether there is a record of that id.
    bool CreateEnemy(EnemyCard& card, Vector2 position, const std::string& id);
    bool CreateItem(ItemCard& card, Vector2 position, const std::string& id);
    bool CreateWeapon(WeaponCard& card, Vector2 position, const std::string& id);
    bool CreateWear(WearCard& card, Vector2 position, const std::string& id);
    bool CreateChest(ChestCard& card, Vector2 position, const std::string& id);
    void CreateCoin(ItemCard& card, Vector2 position, int coinAmount);

    // Both register the card. Stars are always two or three.
    void DropCoin(DropCard& card, Vector2 mapPosition, int coinAmount);
    void DropStar(DropCard& card, Vector2 mapPosition, int coinAmount);

private:
    template <class Kind>
    Card* Deal(bool (MapInitializerEngine::*create)(Kind&, Vector2, const std::string&),
               Vector2 mapPosition, const std::string& id);
    Card& DealHero(Hero& hero, const HeroTable_Data& record);

    // The local places of the columns and the rows.
    std::vector<float> Xdistance{-2.1f, 0, 2.1f};
    std::vector<float> Ydistance{-2.8f, 0, 2.8f};

    DESCRIBE(MapInitializerEngine, Component, Xdistance, Ydistance)
};

// A new card from the template named after its class.
template <class Kind>
Kind& CreateCard(SceneObject& board) {
    return GameObjectManager::CreateGameObject(ClassName<Kind>(), &board).template Require<Kind>();
}

}  // namespace tamberlode
