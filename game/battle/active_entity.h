/*
 * Names the kinds of card and lets code ask a card for its kind without knowing its concrete
 * class.
 */
#pragma once

#include "engine/core/describe.h"

namespace tamberlode {

// The kind of a card.
enum class ActiveEntity { None, Enemy, Chest, Hero, Item, Weapon, Wear, Drop };
DESCRIBE_ENUM(ActiveEntity, None, Enemy, Chest, Hero, Item, Weapon, Wear, Drop)

class CardInterface {
public:
    virtual ~CardInterface() = default;
    virtual ActiveEntity GetEntity() const = 0;
};

}  // namespace tamberlode
