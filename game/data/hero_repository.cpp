#include "game/data/hero_repository.h"

#include "game/data/card_data_manager.h"
#include "game/data/rows.h"

namespace tamberlode {

void HeroRepository::Init() {
    Heroes = rows::LoadNamed<HeroTable>(HeroesFileName, "Hero");
    for (HeroTable_Data& hero : Heroes) {
        hero.description = Localised(Format("Hero{0}des", hero.ID));
    }
}

bool HeroRepository::Contains(const std::string& heroId) const {
    return rows::Copy(Heroes, heroId).has_value();
}

HeroTable_Data HeroRepository::GetHeroWithUpgradesById(const std::string& heroId) const {
    const std::optional<HeroTable_Data> row = rows::Copy(Heroes, heroId);
    if (!row) throw MissingKeyError("hero:" + heroId);
    HeroTable_Data hero = Project(*row);
    return ApplyUpgrades(hero);
}

HeroTable_Data HeroRepository::Project(const HeroTable_Data& data) {
    HeroTable_Data copy = data.Project();
    copy.nextUpgradeCost = 0;
    return copy;
}

HeroTable_Data& HeroRepository::ApplyUpgrades(HeroTable_Data& hero) {
    const int level = hub().userSettingsRepository->GetUpgradesForHero(hero.ID);
    hero.health = SaturatingAdd(hero.health, level);
    hero.nextUpgradeCost =
        level < std::ssize(hero.upgradeCost) ? hero.upgradeCost[level] : kFullyUpgraded;
    return hero;
}

const HeroTable_Data& HeroRepository::GetCurrentActiveHero() const {
    const std::string& id = hub().userData().currentHeroId;
    const auto isCurrent = [&](const HeroTable_Data& hero) { return hero.ID == id; };
    if (std::count_if(Heroes.begin(), Heroes.end(), isCurrent) != 1) {
        throw MissingKeyError("Not exactly one hero has the id " + id);
    }
    return *std::find_if(Heroes.begin(), Heroes.end(), isCurrent);
}

int HeroRepository::GetMaxPrecidence() const {
    int largest = Heroes[0].precedence;
    for (const HeroTable_Data& hero : Heroes) largest = std::max(largest, hero.precedence);
    return largest;
}

}  // namespace tamberlode
