/*
 * Gives each new entity its data and ties it to its card. The data is stored before Bind in each
 * Init, because Bind makes the card read it straight away.
 */
#include "game/battle/entities/things.h"

#include "game/battle/cards/chest_card.h"
#include "game/battle/cards/pickup_cards.h"
#include "game/data/pictures.h"

namespace tamberlode {

void Item::Init(const ItemTable_Data& data, ItemCard& card) {
    _itemdata = data;
    Bind(*this, PawnType::Item, card, data.name);
}

void Weapon::Init(const WeaponTable_Data& data, WeaponCard& card) {
    _weapondata = data;
    Bind(*this, PawnType::Weapon, card, data.name);
}

void Wear::Init(const WearTable_Data& data, WearCard& card) {
    _wearData = data;
    Bind(*this, PawnType::Wear, card, data.name);
}

void Chest::Init(const ChestTable_Data& data, ChestCard& card) {
    _chestdata = data;
    Bind(*this, PawnType::Chest, card, data.name);
}

void Drop::Init(DropCard& card, DropType type) {
    dropType = type;
    // A drop has no sheet record, hence the fixed object name. Its card reads coin_star during
    // this call, so the amount should be set beforehand; setting it later does not redraw the
    // number.
    Bind(*this, PawnType::Drop, card, "Drop");
}

// Serves the chest's card too, which shows its reward before any drop exists.
std::shared_ptr<Sprite> Drop::SpriteOf(DropType type) {
    switch (type) {
        case DropType::Star: return pictures::Named("Drop_xx");
        case DropType::Coin: return pictures::Named("Drop_coin");
        default: return nullptr;
    }
}

}  // namespace tamberlode
