/*
 * Animates a card through tweens on its transform, and writes the name and picture that derived
 * cards hand over. Created resolves the renderer and the name text from the template's objects, so
 * it has to run before SetName or SetSprite use them.
 */
#include "game/battle/cards/card.h"

#include "framework/app/constants.h"
#include "game/fx/flash.h"

namespace tamberlode {
namespace {

constexpr Vector3 kFaceDown{0, 180, 0};
constexpr float kShrinkTime = 0.2f;
constexpr float kFlashScale = 1.5f;

constexpr float kShakeStrength = 0.1f;
constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 90;

}  // namespace

void Card::Created() {
    _entitySpriteRenderer = _entitySprite->Require<SpriteRenderer>();
}

Vector3 Card::restingPosition() const {
    // In mid-slide the transform lies between two cells, so the stored target is given instead.
    return _slide.isPlaying() ? _slideEnd : transform().position();
}

void Card::MoveTo(Vector3 cardPos, Vector2 cardMapPos) {
    MapPosition = cardMapPos;
    _slideEnd = cardPos;
    _slide = tween::Move(transform(), cardPos, Const::movetime);
}

void Card::FlipAnimationBack() {
    tween::Rotate(transform(), kFaceDown, Const::roationtime);
}

void Card::FlipAnimationForword() {
    // Starting from face down makes the turn begin at the back, whatever rotation the card had.
    transform().SetEuler(kFaceDown);
    tween::Rotate(transform(), {}, Const::roationtime);
}

Tween Card::DestroyCardDelay() {
    // The object is destroyed only when the shrinking completes, so it still exists during those
    // 0.2 seconds.
    return tween::Scale(transform(), 0, kShrinkTime).OnComplete({this, &Card::DestroyCardNow});
}

void Card::DestroyCardNow() {
    Destroy(object());
}

Tween Card::ShakeFor(const std::string& effectName, float seconds) {
    if (effectName != "shake") return {};
    // Only the picture's transform shakes, so a slide of the card itself is not disturbed.
    return tween::Shake(_entitySprite->transform(), seconds, kShakeStrength, kShakeVibrato,
                        kShakeRandomness);
}

void Card::FlashNumber(Text& number) {
    Flash(number, colors::kYellow, kFlashScale, 1);
}

void NamedCard::Created() {
    Card::Created();
    _nameText = _nameTextObject->Require<Text>();
}

void NamedCard::SetName(const std::string& name) {
    Name = name;
    _nameText->text = name;
}

void NamedCard::SetSprite(std::shared_ptr<Sprite> sprite) {
    _entitySpriteRenderer->sprite = std::move(sprite);
}

}  // namespace tamberlode
