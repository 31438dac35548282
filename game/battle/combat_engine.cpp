/*
 * Works out an exchange of blows or a pickup and applies it at once to the hero, the enemy and the
 * run's totals. Hero and Enemy refresh their own cards, and the run's record tells its handlers,
 * so nothing is drawn from here but the slash. The order of steps matters in an exchange, because
 * gear can be used up along the way.
 */
#include "game/battle/combat_engine.h"

#include "framework/app/constants.h"
#include "game/battle/battle_temp_repository.h"
#include "game/battle/cards/enemy_card.h"
#include "game/battle/sounds.h"
#include "game/fx/effect_manager.h"

namespace tamberlode {
namespace {

constexpr float kGoldSkillShare = 0.1f;  // of the hero's damage, for each skill level

void ApplyEffect(Hero& hero, const std::string& effect, int coins, int healing) {
    // An effect that is neither of these does nothing, so callers pass on whatever the record
    // holds.
    if (effect == Const::Gold) currentRun().AddCoin(coins);
    if (effect == Const::Leech) hero.Heal(healing);
}

int GoldSkillCoins(const Hero& hero) {
    // Damage 12 at skill level 2 gives 12 * 0.1 * 2 = 2.4, cut to 2 coins. Damage 4 at level 1
    // gives 0.4, so none.
    return Truncate(static_cast<float>(hero.Damage()) * kGoldSkillShare *
                    static_cast<float>(hero.SkillLevel));
}

}  // namespace

void CombatEngine::BattleEntities(Hero& hero, Enemy& enemy) {
    // A hero without damage starts no exchange, so the enemy does not strike back either.
    if (hero.Damage() <= 0) return;
    // Capped at the enemy's health: damage 9 against health 5 counts as 5, both for the armour's
    // effect and for the wear on the weapon.
    const int damage = std::max(0, std::min(hero.Damage(), enemy._enemydata.health));

    // The weapon's effect and sound come before MakeDamage, which lowers its value and may remove
    // it.
    if (hero.Weapon) ApplyEffect(hero, hero.Weapon->effect, hero.Weapon->value, hero.Weapon->value);
    sounds::Play(hero.Weapon ? hero.Weapon->soundPrefix : Const::CommonHintAudio);
    if (hero.Wear) ApplyEffect(hero, hero.Wear->effect, damage, damage);
    // Reckons with the hero's full damage, not the capped amount, and with the weapon still
    // unworn.
    ApplyEffect(hero, hero.heroData.skill, GoldSkillCoins(hero), hero.skillHealing());

    enemy.TakeDamage(damage);
    EffectManager::Instance().PlaySlashEffect(enemy.Card->transform().position().xy());
    hero.MakeDamage(damage);
    // Last, since the hit may use up the armour whose effect was applied above.
    hero.TakeDamage(enemy._enemydata.attack);
}

void CombatEngine::ConsumeItem(Hero& hero, const Item& item) {
    const ItemTable_Data& data = item._itemdata;
    if (data.effect == "Heal") {
        hero.Heal(data.value);
        sounds::Play(sounds::kBottle);
    } else if (data.effect == "Coin") {
        currentRun().AddCoin(data.value);
        sounds::Play(sounds::kCoin);
    }
}

void CombatEngine::ConsumeDrop(Hero&, const Drop& drop) {
    switch (drop.dropType) {
        case Drop::DropType::Star: currentRun().AddStar(drop.coin_star); break;
        case Drop::DropType::Coin: currentRun().AddCoin(drop.coin_star); break;
        // Other kinds leave before the sound is played.
        default: return;
    }
    sounds::Play(sounds::kCoin);
}

void CombatEngine::GrabWeapon(Hero& hero, const Weapon& weapon) {
    const WeaponTable_Data& found = weapon._weapondata;
    // Decided before AddWeapon overwrites the held weapon. A tie is not better: finding a 5 while
    // holding a 5 swaps them and pays 5 coins.
    const bool isBetter = !hero.Weapon || found.value > hero.Weapon->value;
    sounds::Play(isBetter ? sounds::kWeapon : sounds::kCoin);
    hero.AddWeapon(found);
    if (!isBetter) currentRun().AddCoin(found.value);
}

void CombatEngine::GrabWear(Hero& hero, const Wear& wear) {
    const WearTable_Data& found = wear._wearData;
    // The same rule as for weapons, again settled before the held armour is replaced.
    const bool isBetter = !hero.Wear || found.value > hero.Wear->value;
    sounds::Play(isBetter ? sounds::kEquip : sounds::kCoin);
    hero.AddWear(found);
    if (!isBetter) currentRun().AddCoin(found.value);
}

}  // namespace tamberlode
