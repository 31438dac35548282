/*
 * Keeps the hero's health, attack and gear during a run, and calls the matching setter of the card
 * after each change. Levels arrive through the run's currentLevelChanged, which Init connects to
 * RefreshPropreity.
 */
#include "game/battle/entities/hero.h"

#include "game/battle/battle_temp_repository.h"
#include "game/battle/cards/hero_card.h"
#include "game/battle/sounds.h"
#include "game/data/card_data_manager.h"
#include "game/data/growth.h"

namespace tamberlode {

void Hero::Init(const HeroTable_Data& gameHero, HeroCard& card) {
    heroData = gameHero;
    heroCard = card;
    tempData = gameHero.Project();
    Type = PawnType::Hero;
    MaxHealth = heroData.health;
    SkillLevel = hub().userSettingsRepository->GetUpgradesForHero(heroData.ID);
    // The card reads health and MaxHealth at once, so both are set by now.
    card.Init(*this);
    // BattleStart leaves a record without handlers, so it has to come before this Init, or the
    // hero would miss its levels.
    currentRun().currentLevelChanged = {this, &Hero::RefreshPropreity};
}

Vector2 Hero::MapPosition() const {
    return heroCard->MapPosition;
}

int Hero::Damage() const {
    return SaturatingAdd(heroData.attack, Weapon ? Weapon->value : 0);
}

void Hero::TakeDamage(int damage) {
    if (Wear && Wear->value > 0) {
        // Armour of 2 absorbs two hits: the first leaves 1, the second empties the slot. Health
        // stays the same and no damage number appears.
        --Wear->value;
        sounds::Play(Wear->soundPrefix);
        if (Wear->value <= 0) Wear.reset();
        heroCard->SetWear();
        return;
    }
    heroData.health = std::max(0, SaturatingSubtract(heroData.health, damage));
    heroCard->SetHealth();
    // Shows the full hit even if less health was left: health 2 hit for 5 ends at 0 and floats -5.
    heroCard->textEffectManager->ShowDamageText(SaturatingSubtract(0, damage));
}

void Hero::Heal(int value) {
    heroData.health = std::min(MaxHealth, SaturatingAdd(heroData.health, value));
    heroCard->SetHealth();
    heroCard->textEffectManager->ShowDamageText(value);
}

void Hero::MakeDamage(int damage) {
    if (!Weapon) return;
    // The damage includes the hero's own attack. A weapon of 4 that helped deal 3 keeps 1; after
    // dealing 4 or more it is gone.
    Weapon->value = SaturatingSubtract(Weapon->value, damage);
    if (Weapon->value <= 0) Weapon.reset();
    heroCard->SetWeapon();
}

void Hero::RefreshPropreity(int level) {
    // Needs the old currentLevel, so it is taken before the update below; going from 2 to 3 gives
    // 1.
    const int gained = SaturatingSubtract(level, currentLevel);
    // Attack is rebuilt from the starting value for the whole level, while present health grows
    // only by the levels gained, so earlier wounds remain.
    heroData.attack = Grown(tempData.attack, tempData.everyLevelAttack, level);
    heroData.health = Grown(heroData.health, tempData.everyLevelHealth, gained);
    currentLevel = level;
    MaxHealth = Grown(tempData.health, tempData.everyLevelHealth, level);
    heroCard->SetHealth();
    heroCard->SetAttack();
}

void Hero::AddWeapon(const WeaponTable_Data& weapon) {
    Weapon = weapon;
    heroCard->SetWeapon();
}

void Hero::AddWear(const WearTable_Data& wear) {
    Wear = wear;
    heroCard->SetWear();
}

}  // namespace tamberlode
