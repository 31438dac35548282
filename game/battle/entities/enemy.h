#pragma once

#include "game/battle/entities/base_item.h"
#include "game/data/card_sheets.h"

namespace tamberlode {

class EnemyCard;

class Enemy final : public Pawn {
public:
    Ref<EnemyCard> Card;
    EnemyTable_Data _enemydata;  // raised to the enemy level at which it was dealt

    void Init(const EnemyTable_Data& data, EnemyCard& card);

    bool IsAlive() const override { return _enemydata.health > 0; }
    // No more than the health that is left.
    void TakeDamage(int damage) override;
    // An enemy's health has no ceiling.
    void Heal(int value) override;
};

}  // namespace tamberlode
