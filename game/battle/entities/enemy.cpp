/*
 * Keeps an enemy's health in its own record and has the card redraw it after each change.
 */
#include "game/battle/entities/enemy.h"

#include "game/battle/cards/enemy_card.h"

namespace tamberlode {

void Enemy::Init(const EnemyTable_Data& data, EnemyCard& card) {
    _enemydata = data;
    // Bind runs the card's Init, which reads the record, so the copy above comes first.
    Bind(*this, PawnType::Enemy, card, data.name);
}

void Enemy::TakeDamage(int damage) {
    // With health 3, a hit of 5 takes 3, and the card floats -3.
    const int taken = std::min(_enemydata.health, damage);
    _enemydata.health = SaturatingSubtract(_enemydata.health, taken);
    Card->SetHealth();
    Card->textEffectManager->ShowDamageText(SaturatingSubtract(0, taken));
}

void Enemy::Heal(int value) {
    _enemydata.health = SaturatingAdd(_enemydata.health, value);
    Card->SetHealth();
}

}  // namespace tamberlode
