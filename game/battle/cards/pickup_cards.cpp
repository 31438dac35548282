/*
 * Fills the cards for items, weapons, armour and drops from their entities. Each Init first moves
 * the shared pointer into its member and then reads through that member, since the parameter is
 * empty after the move. The number and icon go through the helpers of PickupCard.
 */
#include "game/battle/cards/pickup_cards.h"

#include "game/data/pictures.h"
#include "game/data/texts.h"

namespace tamberlode {

void PickupCard::Created() {
    NamedCard::Created();
    _valueText = _valueTextObject->Require<Text>();
}

void PickupCard::SetValue(std::optional<int> value) {
    // Only a missing value clears the text; a value of 0 is written as "0".
    _valueText->text = value ? ToText(*value) : "";
}

void PickupCard::SetValueIcon(const std::string& meaning) {
    // Looks the icon up by key. An unknown key hides the icon object, so no unrelated picture
    // stands beside the number.
    const std::shared_ptr<Sprite>* icon = _valueIcons.Find(meaning);
    if (icon) _valueIcon->sprite = *icon;
    _valueIcon->object().SetActive(icon != nullptr);
}

void ItemCard::Init(std::shared_ptr<Item> item) {
    _item = std::move(item);
    const ItemTable_Data& data = _item->_itemdata;
    SetName(data.name);
    SetSprite(pictures::At(data.sprite));
    SetValue(data.value);
    SetValueIcon(data.effect);
    _activeEntity = ActiveEntity::Item;
}

void WeaponCard::Init(std::shared_ptr<Weapon> weapon) {
    _activeWeapon = std::move(weapon);
    const WeaponTable_Data& data = _activeWeapon->_weapondata;
    _activeEntity = ActiveEntity::Weapon;
    SetName(data.name);
    SetSprite(pictures::At(data.sprite));
    // Weapon and armour cards make no call to SetValueIcon, so their icon stays as the template
    // has it.
    SetValue(data.value);
}

void WearCard::Init(std::shared_ptr<Wear> wear) {
    _Wear = std::move(wear);
    const WearTable_Data& data = _Wear->_wearData;
    _activeEntity = ActiveEntity::Wear;
    SetName(data.name);
    SetSprite(pictures::At(data.sprite));
    // Armour worth 3 shows "3", while a value of 0 or less shows no number at all.
    SetValue(data.value > 0 ? std::optional(data.value) : std::nullopt);
}

void DropCard::Init(std::shared_ptr<Drop> drop) {
    _drop = std::move(drop);
    SetName(Localised("drop"));
    SetSprite(_drop->GetDropSprite());
    SetValue(_drop->coin_star);
    // The key is the enumerator's name, such as "Coin" or "Star", so renaming one also means
    // changing the keys in _valueIcons.
    SetValueIcon(EnumName(_drop->dropType));
    _activeEntity = ActiveEntity::Drop;
}

}  // namespace tamberlode
