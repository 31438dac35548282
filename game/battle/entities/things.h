// The entities that do not live: what the hero picks up or opens.
#pragma once

#include "engine/render/sprite.h"
#include "game/battle/entities/base_item.h"
#include "game/data/card_sheets.h"

namespace tamberlode {

class ChestCard;
class DropCard;
class ItemCard;
class WeaponCard;
class WearCard;

struct Item final : BaseItem {
    Ref<ItemCard> Card;
    ItemTable_Data _itemdata;

    void Init(const ItemTable_Data& data, ItemCard& card);
};

struct Weapon final : BaseItem {
    Ref<WeaponCard> Card;
    WeaponTable_Data _weapondata;

    void Init(const WeaponTable_Data& data, WeaponCard& card);
};

struct Wear final : BaseItem {
    Ref<WearCard> Card;
    WearTable_Data _wearData;

    void Init(const WearTable_Data& data, WearCard& card);
};

struct Chest final : BaseItem {
    Ref<ChestCard> Card;
    ChestTable_Data _chestdata;

    void Init(const ChestTable_Data& data, ChestCard& card);
};

// The loot that an enemy or a chest leaves. Only coins and stars are ever made.
struct Drop final : BaseItem {
    enum class DropType { Chest, Coin, Star, Weapon, Wear };

    Ref<DropCard> Card;
    DropType dropType = DropType::Coin;
    int coin_star = 0;

    void Init(DropCard& card, DropType type);

    void SetCoin_StarValue(int value) { coin_star = value; }
    int GetCoin_StarValue() const { return coin_star; }

    // Null for a kind that has no picture.
    static std::shared_ptr<Sprite> SpriteOf(DropType type);
    std::shared_ptr<Sprite> GetDropSprite() const { return SpriteOf(dropType); }
};
DESCRIBE_ENUM(Drop::DropType, Chest, Coin, Star, Weapon, Wear)

}  // namespace tamberlode
