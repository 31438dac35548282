// The sounds of the board, by the prefix that the names of their variants share.
#pragma once

#include <string_view>

#include "framework/sdk/audio_manager.h"

namespace tamberlode::sounds {

constexpr char kChest[] = "chest";
constexpr char kBottle[] = "bottle";
constexpr char kCoin[] = "coin_pickup";
constexpr char kWeapon[] = "weapon_pickup";
constexpr char kEquip[] = "equip";

inline void Play(std::string_view prefix) {
    AudioManager::Instance().PlaySound(prefix, /*pitchRandomizer=*/true);
}

}  // namespace tamberlode::sounds
