/*
 * Loads, repairs and writes the one save record. Init reads it or builds a fresh one; Upgrade and
 * UnlockHero go through Own, which adds a missing hero, and then through SaveOrTell. Save does the
 * writing and throws on failure, while SaveOrTell turns that into onSaveFailed and does nothing as
 * long as SaveTogether holds saves back.
 */
#include "game/data/user_settings_repository.h"

#include <set>

#include "engine/core/files.h"
#include "engine/core/json_mapping.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/services/application.h"

namespace tamberlode {
namespace {

constexpr char kFileName[] = "/userData.json";

std::string SavePath() {
    return application::persistentDataPath() + kFileName;
}

bool IsTaken(const std::string& path) {
    return files::Exists(path) || files::IsFolder(path);
}

// Answers where it is kept.
std::string MoveAside(const std::string& path) {
    std::string aside = path + ".unreadable";
    // With .unreadable taken it tries .unreadable2, then .unreadable3, so a file kept earlier is
    // not overwritten.
    for (int number = 2; IsTaken(aside); ++number)
        aside = Format("{0}.unreadable{1}", path, number);
    files::Move(path, aside);
    log::Warning("The save file could not be read, and is kept as " + aside);
    return aside;
}

}  // namespace

void UserSettingsRepository::Init() {
    if (auto saved = _baseRepo.GetPersistentData(kFileName)) {
        UserData = std::move(*saved);
        RepairHeroes();
        return;
    }
    // Set before the first save, as a file may be there that gave no record. Save checks whether
    // there is one.
    _mustMoveAside = true;

    log::Info("Saving fresh data");
    UserData = {.currentHeroId = kFirstHeroId,
                .heroUpgrades = {{kFirstHeroId, 0}},
                .dilaoScore = {{kFirstLevelId, 0}},
                .endlessLevelLock = {{kFirstLevelId, true}}};
    SaveOrTell();
}

void UserSettingsRepository::Save() {
    if (_mustMoveAside && IsTaken(SavePath())) onKeptAside(MoveAside(SavePath()));
    // Cleared only after the move: if that throws, the next save tries it again and does not
    // overwrite the file. Later saves replace the game's own file.
    _mustMoveAside = false;
    files::Replace(SavePath(), ToJson(PointerTo(UserData)).Dump());
}

void UserSettingsRepository::SaveOrTell() {
    if (!_savesWait && !GuardAsError("Progress is not saved: ", [&] { Save(); })) onSaveFailed();
}

void UserSettingsRepository::SaveTogether(const std::function<void()>& changes) {
    // A nested call finds the flag set and puts it back so, and only the outermost call writes.
    const bool waited = std::exchange(_savesWait, true);
    Guard("changes that are saved together", changes);
    _savesWait = waited;
    SaveOrTell();
}

int UserSettingsRepository::GetUpgradesForHero(const std::string& heroId) const {
    const HeroUpgrades* hero = FindHero(heroId);
    return hero ? hero->upgradeLevel : 0;
}

bool UserSettingsRepository::HasHero(const std::string& heroId) const {
    return FindHero(heroId) != nullptr;
}

void UserSettingsRepository::Upgrade(const std::string& heroId) {
    int& level = Own(heroId).upgradeLevel;
    level = SaturatingAdd(level, 1);
    SaveOrTell();
}

void UserSettingsRepository::UnlockHero(const std::string& heroId) {
    Own(heroId).upgradeLevel = 0;
    SaveOrTell();
}

void UserSettingsRepository::FallBackToFirstHero() {
    UserData.currentHeroId = Own(kFirstHeroId).HeroId;
}

const HeroUpgrades* UserSettingsRepository::FindHero(const std::string& heroId) const {
    for (const HeroUpgrades& hero : UserData.heroUpgrades) {
        if (hero.HeroId == heroId) return &hero;
    }
    return nullptr;
}

HeroUpgrades& UserSettingsRepository::Own(const std::string& heroId) {
    // The reference lasts until the next hero is added, since the vector may then move its
    // elements.
    if (const HeroUpgrades* hero = FindHero(heroId)) return const_cast<HeroUpgrades&>(*hero);
    return UserData.heroUpgrades.emplace_back(HeroUpgrades{heroId, 0});
}

void UserSettingsRepository::RepairHeroes() {
    // A hero's first entry is the one that a search finds, so it is the one kept.
    std::set<std::string> owned;
    std::vector<HeroUpgrades> kept;
    for (HeroUpgrades& entry : UserData.heroUpgrades) {
        // For entries of hero 0 at levels 3 and 5, the 3 stays.
        if (!owned.insert(entry.HeroId).second) continue;
        entry.upgradeLevel = std::max(entry.upgradeLevel, 0);
        kept.push_back(std::move(entry));
    }
    UserData.heroUpgrades = std::move(kept);
    if (UserData.heroUpgrades.empty()) Own(kFirstHeroId);
}

}  // namespace tamberlode
