// A card of the board: the root component of the template named after its kind. It shows its
// entity, and offers the tweens with which the board moves, flips and removes it.
#pragma once

#include "engine/motion/tween.h"
#include "engine/render/renderers.h"
#include "engine/ui/text.h"
#include "game/battle/active_entity.h"
#include "game/battle/entities/things.h"

namespace tamberlode {

class Card : public Component {
public:
    Vector2 MapPosition;  // the column from the left and the row from the bottom, each 0 to 2
    bool IsHeroCard = false;
    std::string guid;
    std::string Name;

    ActiveEntity GetEntity() const { return _activeEntity; }
    // The loot that it leaves.
    Drop::DropType GetDropType() const { return dropType; }

    // Where it stands in the world, or will once it has stopped sliding.
    Vector3 restingPosition() const;

    // The card is in its new cell at once, and slides there.
    virtual void MoveTo(Vector3 cardPos, Vector2 cardMapPos);
    // `isLast`: this is the card registered last.
    virtual void DoMoveEffect(bool /*isLast*/) {}
    void DoTurnEffect(bool /*isLast*/) {}
    virtual Tween PlayEffect(const std::string& /*effectName*/) { return {}; }
    virtual void FlipAnimationBack();
    virtual void FlipAnimationForword();
    // Shrinks it first.
    virtual Tween DestroyCardDelay();
    virtual void DestroyCardNow();

protected:
    Card() = default;

    void Created() override;

    // Shakes the picture if the effect is "shake".
    Tween ShakeFor(const std::string& effectName, float seconds);
    // Draws the eye to a number that has changed.
    static void FlashNumber(Text& number);

    ActiveEntity _activeEntity = ActiveEntity::None;
    Drop::DropType dropType = Drop::DropType::Coin;
    Ref<SceneObject> _entitySprite;
    Ref<SpriteRenderer> _entitySpriteRenderer;

private:
    Tween _slide;
    Vector3 _slideEnd;

    DESCRIBE(Card, Component, MapPosition, IsHeroCard, guid, Name, _activeEntity, dropType,
             _entitySprite)
};

// Every card but the hero's.
class NamedCard : public Card {
public:
    void SetName(const std::string& name);
    void SetSprite(std::shared_ptr<Sprite> sprite);

protected:
    NamedCard() = default;

    void Created() override;

private:
    Ref<SceneObject> _nameTextObject;
    Ref<Text> _nameText;

    DESCRIBE(NamedCard, Card, _nameTextObject)
};

}  // namespace tamberlode
