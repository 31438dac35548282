/*
 * Owns the save data and the sheet repositories, and creates them one after another in Init. The
 * accessors dereference those members, so they need a finished Init, and bag also needs a started
 * run.
 */
#include "game/data/card_data_manager.h"

namespace tamberlode {
namespace {

template <class Member>
void Build(std::unique_ptr<Member>& member) {
    // Stored before its Init runs, so that code called from there can already reach it through the
    // hub.
    member = std::make_unique<Member>();
    member->Init();
}

}  // namespace

CardDataManager& CardDataManager::instance() {
    // Allocated once and never deleted, so references to it stay valid even while other statics
    // are destroyed at exit.
    static auto& hub = *new CardDataManager;
    return hub;
}

void CardDataManager::Init() {
    Build(userSettingsRepository);
    Build(ChestRepository);
    Build(WeaponRepository);
    Build(WearRepository);
    Build(ItemRepository);
    Build(HeroRepository);
    Build(EnemyRepository);
    Build(playerdata);
    Build(levelRepository);

    // Needs both the settings and the heroes, so it follows the builds. It replaces a saved hero
    // id that the sheet does not contain.
    if (!HeroRepository->Contains(userData().currentHeroId)) {
        userSettingsRepository->FallBackToFirstHero();
    }
}

HeroTable_Data CardDataManager::CurrentHero() const {
    return HeroRepository->GetHeroWithUpgradesById(userData().currentHeroId);
}

LevelBattleController& CardDataManager::bag() const {
    if (!levelRepository->levelBattleController) throw NoneError("No run has been started");
    return *levelRepository->levelBattleController;
}

}  // namespace tamberlode
