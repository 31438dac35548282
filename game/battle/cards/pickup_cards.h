// The cards that the hero takes by stepping onto them. Each shows one number.
#pragma once

#include <optional>

#include "engine/core/ordered_map.h"
#include "game/battle/cards/card.h"

namespace tamberlode {

class PickupCard : public NamedCard {
public:
    // Without a value, an empty text.
    void SetValue(std::optional<int> value);

protected:
    PickupCard() = default;

    void Created() override;

    // Puts the icon for what the number means beside it, where the template leaves that open.
    void SetValueIcon(const std::string& meaning);

private:
    Ref<SceneObject> _valueTextObject;
    Ref<Text> _valueText;
    Ref<Image> _valueIcon;
    OrderedMap<std::string, std::shared_ptr<Sprite>> _valueIcons;

    DESCRIBE(PickupCard, NamedCard, _valueTextObject, _valueIcon, _valueIcons)
};

class ItemCard final : public PickupCard {
public:
    void Init(std::shared_ptr<Item> item);
    Item& GetItem() const { return *Ref<Item>(_item.get()); }

private:
    std::shared_ptr<Item> _item;

    DESCRIBE(ItemCard, PickupCard)
};

class WeaponCard final : public PickupCard {
public:
    void Init(std::shared_ptr<Weapon> weapon);
    Weapon& GetWeapon() const { return *Ref<Weapon>(_activeWeapon.get()); }

private:
    std::shared_ptr<Weapon> _activeWeapon;

    DESCRIBE(WeaponCard, PickupCard)
};

class WearCard final : public PickupCard {
public:
    void Init(std::shared_ptr<Wear> wear);
    Wear& GetWear() const { return *Ref<Wear>(_Wear.get()); }

private:
    std::shared_ptr<Wear> _Wear;

    DESCRIBE(WearCard, PickupCard)
};

class DropCard final : public PickupCard {
public:
    void Init(std::shared_ptr<Drop> drop);
    Drop& GetDrop() const { return *Ref<Drop>(_drop.get()); }

private:
    std::shared_ptr<Drop> _drop;

    DESCRIBE(DropCard, PickupCard)
};

}  // namespace tamberlode
