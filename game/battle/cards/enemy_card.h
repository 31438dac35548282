/*
 * Declares the card that keeps an enemy alive and displays its health and attack.
 */
#pragma once

#include "game/battle/cards/card.h"
#include "game/battle/entities/enemy.h"
#include "game/fx/text_effect_manager.h"

namespace tamberlode {

class EnemyCard final : public NamedCard {
public:
    // Enemy::TakeDamage shows the health lost through this.
    Ref<TextEffectManager> textEffectManager;

    void Init(std::shared_ptr<Enemy> enemy);
    // Dereferences the stored enemy, so it may be called only after Init.
    Enemy& GetEnemy() const { return *Ref<Enemy>(_Enemy.get()); }

    void SetHealth();
    void SetAttack();
    // Writes the number without the flash that SetAttack adds.
    void ShowAttack();

private:
    void Created() override;

    std::shared_ptr<Enemy> _Enemy;

    Ref<SceneObject> _healthTextObject;
    Ref<SceneObject> _attackTextObject;
    // Both texts are found by Created on the two objects above.
    Ref<Text> _healthText;
    Ref<Text> _attackText;

    DESCRIBE(EnemyCard, NamedCard, _healthTextObject, _attackTextObject, textEffectManager)
};

}  // namespace tamberlode
