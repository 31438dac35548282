// The process-wide hub through which the game reaches the save data and the sheets. Its members are
// null until Init, which the first status calls before it loads any scene that needs them.
#pragma once

#include <memory>

#include "game/data/card_repositories.h"
#include "game/data/hero_repository.h"
#include "game/data/level_repository.h"
#include "game/data/player_data.h"
#include "game/data/user_settings_repository.h"

namespace tamberlode {

class CardDataManager {
public:
    static CardDataManager& instance();

    // Builds the members in their order. A failure leaves the later ones as they were.
    void Init();

    UserData& userData() const { return userSettingsRepository->UserData; }
    // The chosen hero, with upgrades.
    HeroTable_Data CurrentHero() const;
    // The current run's. Before the first run this is a NoneError.
    LevelBattleController& bag() const;

    std::unique_ptr<UserSettingsRepository> userSettingsRepository;
    std::unique_ptr<tamberlode::ChestRepository> ChestRepository;
    std::unique_ptr<tamberlode::WeaponRepository> WeaponRepository;
    std::unique_ptr<tamberlode::WearRepository> WearRepository;
    std::unique_ptr<tamberlode::ItemRepository> ItemRepository;
    std::unique_ptr<tamberlode::HeroRepository> HeroRepository;
    std::unique_ptr<tamberlode::EnemyRepository> EnemyRepository;
    std::unique_ptr<PlayerData> playerdata;
    std::unique_ptr<LevelRepository> levelRepository;
};

inline const CardDataManager& hub() {
    return CardDataManager::instance();
}

}  // namespace tamberlode
