// Owns the save record and its file. Whoever changes the record calls SaveOrTell at once.
//
// Progress is never thrown away: a file that cannot be read is moved aside, not overwritten, and a
// record with impossible entries is repaired. A disk that takes no writes does not stop the game:
// the record lives on in memory, and the next save that succeeds holds all of it.
#pragma once

#include "engine/core/callback.h"
#include "framework/data/base_repository.h"
#include "game/data/user_data.h"

namespace tamberlode {

class UserSettingsRepository {
public:
    tamberlode::UserData UserData;

    // For whoever tells the player.
    static inline Callback<void()> onSaveFailed;
    // The same, with where the file that could not be read is kept now.
    static inline Callback<void(const std::string& path)> onKeptAside;

    // Reads the file, or else writes a fresh record.
    void Init();
    // On disk, whole, when this returns; otherwise a FileError, and the file is as it was.
    void Save();
    // The same, but a failure is logged and told, so that no action is left half done.
    void SaveOrTell();
    // Saves once, after all the changes, so that no file holds a price without its goods.
    void SaveTogether(const std::function<void()>& changes);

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

    BaseRepository<tamberlode::UserData> _baseRepo;
    bool _mustMoveAside = false;  // the file is still the one that could not be read
    bool _savesWait = false;
};

}  // namespace tamberlode
