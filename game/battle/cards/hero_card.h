// The hero's card. The hero calls the Set operations whenever what they show has changed.
#pragma once

#include "game/battle/cards/card.h"
#include "game/battle/entities/hero.h"
#include "game/fx/text_effect_manager.h"

namespace tamberlode {

// Refers to the hero without owning it, and keeps no copy of its numbers. It derives from Card
// directly: the hero's name goes to the scene object, not to a text.
class HeroCard final : public Card {
public:
    // Hero::TakeDamage and Hero::Heal show their amounts through this.
    Ref<TextEffectManager> textEffectManager;

    void Init(Hero& hero);
    // Valid only after Init has stored the hero.
    Hero& hero() const { return *_activeHero; }

    void ShowAll();
    void SetHealth();
    void SetAttack();
    // Flashes the number as well, unlike its namesake in EnemyCard.
    void ShowAttack();
    void SetWeapon();
    void SetWear();

    void DoMoveEffect(bool isLast) override;
    Tween PlayEffect(const std::string& effectName) override;

private:
    void Created() override;

    Ref<Hero> _activeHero;

    Ref<SceneObject> _weaponSprite;
    Ref<SceneObject> _wearSprite;
    Ref<SceneObject> _heartImage;
    Ref<SceneObject> _attackImage;
    Ref<SceneObject> _wearImage;
    Ref<SceneObject> _healthTextObject;
    Ref<SceneObject> _attackTextObject;
    Ref<SceneObject> _wearTextObject;
    Ref<SceneObject> _heroBorder;

    // These renderers and texts are filled by Created from the objects above, so they are not in
    // the DESCRIBE list.
    Ref<SpriteRenderer> _weaponSpriteRenderer;
    Ref<SpriteRenderer> _wearSpriteRenderer;
    Ref<Text> _healthText;
    Ref<Text> _attackText;
    Ref<Text> _wearText;

    DESCRIBE(HeroCard, Card, _weaponSprite, _wearSprite, _heartImage, _attackImage, _wearImage,
             _healthTextObject, _attackTextObject, _wearTextObject, _heroBorder, textEffectManager)
};

}  // namespace tamberlode
