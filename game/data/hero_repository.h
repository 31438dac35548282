// Read access to the sheet of heroes. What it hands out is a copy with the player's upgrades.
#pragma once

#include "game/data/card_sheets.h"

namespace tamberlode {

class HeroRepository {
public:
    enum class Unlocktype { coin, diamond };

    // The `nextUpgradeCost` of a hero who has every upgrade.
    static constexpr int kFullyUpgraded = -1;

    SharedList<HeroTable_Data> Heroes;
    std::string HeroesFileName = "HeroTable_HeroConfig";

    // Loads the sheet and localises its names and descriptions.
    void Init();

    bool Contains(const std::string& heroId) const;
    // An unknown id is a MissingKeyError.
    HeroTable_Data GetHeroWithUpgradesById(const std::string& heroId) const;
    // A copy whose `nextUpgradeCost` is 0.
    static HeroTable_Data Project(const HeroTable_Data& data);
    // Each upgrade is one point of health.
    static HeroTable_Data& ApplyUpgrades(HeroTable_Data& hero);

    int GetMaxHeros() const { return static_cast<int>(Heroes.size()); }
    // The row itself, without upgrades. Throws unless there is exactly one.
    const HeroTable_Data& GetCurrentActiveHero() const;
    // Throws when there are no heroes.
    int GetMaxPrecidence() const;
};
DESCRIBE_ENUM(HeroRepository::Unlocktype, coin, diamond)

}  // namespace tamberlode
