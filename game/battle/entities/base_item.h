// The rule objects behind the cards. A card owns its entity and the entity refers back to it; only
// the hero belongs to the board. Each holds its own copy of its record.
#pragma once

#include <memory>

#include "engine/core/object.h"

namespace tamberlode {

class BaseItem : public Object, public std::enable_shared_from_this<BaseItem> {
public:
    enum class PawnType { Hero, Enemy, Chest, Item, Weapon, Wear, Drop };

    PawnType Type = PawnType::Item;

    virtual void MultiBuff(bool /*three*/) {}

protected:
    // Hands a new entity, made by std::make_shared, to its card.
    template <class Entity, class CardKind>
    static void Bind(Entity& entity, PawnType type, CardKind& card, const std::string& name) {
        entity.Card = card;
        entity.Type = type;
        card.object().name = name;
        card.Init(std::static_pointer_cast<Entity>(entity.shared_from_this()));
    }
};

// What lives: the hero and the enemies.
class Pawn : public BaseItem {
public:
    virtual bool IsAlive() const = 0;
    virtual void TakeDamage(int damage) = 0;
    virtual void Heal(int value) = 0;
};

}  // namespace tamberlode
