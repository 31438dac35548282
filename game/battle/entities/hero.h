// The hero of a run: health, attack, what is held, and the levels bought with stars.
#pragma once

#include <optional>

#include "engine/core/vector.h"
#include "game/battle/entities/base_item.h"
#include "game/data/card_sheets.h"

namespace tamberlode {

class HeroCard;

class Hero final : public Pawn {
public:
    int MaxHealth = 0;
    Ref<HeroCard> heroCard;
    std::optional<WeaponTable_Data> Weapon;
    std::optional<WearTable_Data> Wear;
    HeroTable_Data heroData;  // its health and attack are the present ones
    HeroTable_Data tempData;  // as the run began: the base for levels
    int currentLevel = 0;
    int SkillLevel = 0;  // the saved upgrade level

    // Also makes this hero the only one to hear of the run's levels.
    void Init(const HeroTable_Data& gameHero, HeroCard& card);

    Vector2 MapPosition() const;
    // The attack with the weapon's bonus.
    int Damage() const;
    // What a healing skill restores each time.
    int skillHealing() const { return std::max(1, SkillLevel); }

    bool IsAlive() const override { return heroData.health > 0; }
    // Armour takes the whole hit, however hard, for one of its points.
    void TakeDamage(int damage) override;
    void Heal(int value) override;
    // Wears the weapon down by the damage that it has just dealt.
    void MakeDamage(int damage);
    // The hero gains the health of the new levels, and is not healed beyond that.
    void RefreshPropreity(int level);

    // Each replaces what is held, even by something worse.
    void AddWeapon(const WeaponTable_Data& weapon);
    void AddWear(const WearTable_Data& wear);
};

}  // namespace tamberlode
