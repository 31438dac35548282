/*
 * Draws the hero's picture, gear, health and attack, and applies the healing skill when the board
 * runs its move effects. The setters read the present values from the hero each time, so the hero
 * changes its own state first and then calls the one that matches.
 */
#include "game/battle/cards/hero_card.h"

#include "framework/app/constants.h"
#include "game/data/pictures.h"

namespace tamberlode {
namespace {

constexpr float kShakeTime = 0.5f;

template <class Gear>
std::shared_ptr<Sprite> PictureOf(const std::optional<Gear>& held) {
    // An empty slot gives a null sprite, so the picture of lost gear does not linger.
    return held ? pictures::At(held->sprite) : nullptr;
}

}  // namespace

void HeroCard::Created() {
    Card::Created();
    _weaponSpriteRenderer = _weaponSprite->Require<SpriteRenderer>();
    _wearSpriteRenderer = _wearSprite->Require<SpriteRenderer>();
    _healthText = _healthTextObject->Require<Text>();
    _attackText = _attackTextObject->Require<Text>();
    _wearText = _wearTextObject->Require<Text>();
}

void HeroCard::Init(Hero& hero) {
    // Stored first, because ShowAll and the setters it calls read everything through hero().
    _activeHero = hero;
    object().name = hero.heroData.name;
    _heroBorder->SetActive(true);
    _activeEntity = ActiveEntity::Hero;
    ShowAll();
}

void HeroCard::ShowAll() {
    _entitySpriteRenderer->sprite = pictures::Named(hero().heroData.sprite);
    _weaponSpriteRenderer->sprite = PictureOf(hero().Weapon);
    _wearSpriteRenderer->sprite = PictureOf(hero().Wear);
    SetAttack();
    SetHealth();
}

void HeroCard::SetHealth() {
    _healthText->text = Format("{0}/{1}", hero().heroData.health, hero().MaxHealth);
    _heartImage->SetActive(true);
    FlashNumber(*_healthText);
}

void HeroCard::SetAttack() {
    ShowAttack();
    _attackImage->SetActive(hero().heroData.attack > 0);
}

void HeroCard::ShowAttack() {
    const int attack = hero().heroData.attack;
    // An attack of 3 with a weapon worth 4 reads "3(+4)", the bonus in green; together they make
    // the 7 of Hero::Damage. Without a weapon it is just "3".
    _attackText->text =
        hero().Weapon ? Format("{0}(<color=#3AE73F>+{1}</color>)", attack, hero().Weapon->value)
                      : ToText(attack);
    FlashNumber(*_attackText);
}

void HeroCard::SetWeapon() {
    _weaponSpriteRenderer->sprite = PictureOf(hero().Weapon);
    // The weapon's value appears only inside the attack text, so that is rewritten whenever the
    // weapon changes, wears down or is used up.
    SetAttack();
}

void HeroCard::SetWear() {
    const std::optional<WearTable_Data>& wear = hero().Wear;
    // When the last armour point is gone, the text is emptied and the icon hidden, and there is
    // nothing to flash.
    _wearText->text = wear ? ToText(wear->value) : "";
    if (wear) FlashNumber(*_wearText);
    _wearSpriteRenderer->sprite = PictureOf(wear);
    _wearImage->SetActive(wear.has_value());
}

void HeroCard::DoMoveEffect(bool /*isLast*/) {
    // Heals on each pass of CardRepository::MoveEffect, whether or not this card is the newest.
    // Hero::Heal stops at MaxHealth, and the amount is at least 1 even at skill level 0.
    if (hero().heroData.moveEffect == Const::MoveHealthAdd) hero().Heal(hero().skillHealing());
}

Tween HeroCard::PlayEffect(const std::string& effectName) {
    return ShakeFor(effectName, kShakeTime);
}

}  // namespace tamberlode
