/*
 * Copies an enemy's numbers, name and picture onto its card. Init stores the enemy before calling
 * the setters, because they read it through GetEnemy; a later change to the record shows only
 * after the matching setter is called.
 */
#include "game/battle/cards/enemy_card.h"

#include "game/data/pictures.h"

namespace tamberlode {

void EnemyCard::Created() {
    NamedCard::Created();
    _healthText = _healthTextObject->Require<Text>();
    _attackText = _attackTextObject->Require<Text>();
}

void EnemyCard::Init(std::shared_ptr<Enemy> enemy) {
    _Enemy = std::move(enemy);
    _activeEntity = ActiveEntity::Enemy;
    SetAttack();
    SetHealth();
    SetName(_Enemy->_enemydata.name);
    SetSprite(pictures::At(_Enemy->_enemydata.sprite));
}

void EnemyCard::SetHealth() {
    _healthText->text = ToText(GetEnemy()._enemydata.health);
    FlashNumber(*_healthText);
}

void EnemyCard::SetAttack() {
    ShowAttack();
    FlashNumber(*_attackText);
}

void EnemyCard::ShowAttack() {
    _attackText->text = ToText(GetEnemy()._enemydata.attack);
}

}  // namespace tamberlode
