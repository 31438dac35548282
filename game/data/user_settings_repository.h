// Owns the save record and its file. Whoever changes the record calls Save at once.
//
// Progress is never thrown away: a file that cannot be read is moved aside, not overwritten, and a
// record with impossible entries is repaired.
#pragma once

#include "game/data/user_data.h"

namespace tamberlode {

class UserSettingsRepository {
public:
    tamberlode::UserData UserData;

    // Reads the file, or else writes a fresh record.
    void Init();
    // On disk, whole, when this returns; otherwise a FileError, and the file is as it was.
    void Save() const;

    // 0 for a hero who is not owned.
    int GetUpgradesForHero(const std::string& heroId) const;
    bool HasHero(const std::string& heroId) const;
    // Both make the hero owned, and save.
    void Upgrade(const std::string& heroId);
    void UnlockHero(const std::string& heroId);

    // Chooses the first hero, in memory, for a record that names one who does not exist.
    void FallBackToFirstHero();

private:
    const HeroUpgrades* FindHero(const std::string& heroId) const;
    HeroUpgrades& Own(const std::string& heroId);
    void RepairHeroes();
};

}  // namespace tamberlode
