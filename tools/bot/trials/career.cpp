/*
 * Plays a whole career from one seed, as a chain of runs with errands in between. After each run
 * the rewards are claimed and the funds spent, so that new heroes, upgrades and levels already
 * count for the next one. Progress is read from the player's saved data rather than kept here;
 * only the tries in vain on each level are remembered, to decide where to play.
 */
#include "tools/bot/trials/career.h"

#include <map>

#include "game/data/card_data_manager.h"
#include "tools/bot/trials/errands.h"

namespace tamberlode::bot {
namespace {

// An upgrade may cost this share of the next hero that is bought with the same currency.
constexpr double kShareForUpgrade = 0.25;
// So many tries go to the level that opens the next, for each try on another.
constexpr int kTriesOnNewestLevel = 3;

constexpr char kDiamonds[] = "diamond";

// Any currency other than diamonds is paid in coins.
int Funds(const std::string& currency) {
    return currency == kDiamonds ? hub().userData().diamends : hub().userData().coins;
}

bool Owns(const HeroTable_Data& hero) {
    return hub().userSettingsRepository->HasHero(hero.ID);
}

// The cheapest that is not owned, or null.
const HeroTable_Data* NextHeroFor(const std::string& currency) {
    // Points into the repository's own list, which lets Spend compare addresses. Of two at the
    // same price the first is kept.
    const HeroTable_Data* next = nullptr;
    for (const HeroTable_Data& hero : hub().HeroRepository->Heroes) {
        if (Owns(hero) || hero.unlocktype != currency) continue;
        if (!next || hero.unlockCost < next->unlockCost) next = &hero;
    }
    return next;
}

// Newest means the last owned one in the order of the table, whenever it was bought. The answer is
// a copy with its upgrades counted in.
HeroTable_Data NewestHero() {
    std::string id;
    for (const HeroTable_Data& hero : hub().HeroRepository->Heroes) {
        if (Owns(hero)) id = hero.ID;
    }
    return hub().HeroRepository->GetHeroWithUpgradesById(id);
}

// If the next hero costs 1000, an upgrade may cost up to 250. Once no hero is left to buy with
// that currency, it only has to be affordable.
bool WantsUpgrade(const HeroTable_Data& hero) {
    const HeroTable_Data* next = NextHeroFor(hero.unlocktype);
    return hero.nextUpgradeCost != HeroRepository::kFullyUpgraded &&
           hero.nextUpgradeCost <= Funds(hero.unlocktype) &&
           (!next || hero.nextUpgradeCost <= next->unlockCost * kShareForUpgrade);
}

void Spend(Finger& finger) {
    for (const HeroTable_Data& hero : hub().HeroRepository->Heroes) {
        // Asked anew for each hero, so one purchase can make a later hero in the table the next,
        // to be bought in the same pass.
        const bool isNext = NextHeroFor(hero.unlocktype) == &hero;
        if (isNext && hero.unlockCost <= Funds(hero.unlocktype)) UnlockHero(finger, hero.ID);
    }
    if (NewestHero().ID != hub().userData().currentHeroId) ChooseHero(finger, NewestHero().ID);
    while (WantsUpgrade(NewestHero())) UpgradeHero(finger, NewestHero().ID);
    // Diamonds are changed last, and only when no hero is left to buy with them, so heroes and
    // upgrades have the first claim.
    while (!NextHeroFor(kDiamonds) && Funds(kDiamonds) >= kDiamondsForBestRate) {
        ChangeDiamonds(finger);
    }
}

bool AreAllLevelsOpen() {
    // Despite its name, the collection holds the levels that are open, as ChooseLevel also takes
    // it.
    return hub().userData().endlessLevelLock.size() ==
           hub().levelRepository->endless_Id_Data_dict.size();
}

bool AreAllHeroesOwned() {
    return hub().userData().heroUpgrades.size() == hub().HeroRepository->Heroes.size();
}

std::string ChooseLevel(std::map<std::string, int>& triesInVain) {
    std::vector<std::string> open;
    for (const auto& [id, level] : hub().levelRepository->endless_Id_Data_dict) {
        if (hub().userData().endlessLevelLock.contains(id)) open.push_back(id);
    }
    const auto weariness = [&](const std::string& id) {
        // A try on another level weighs 3, one on the newest 1. With one try in vain elsewhere,
        // the newest is chosen at 1, 2 and 3 and gives way at 4.
        return triesInVain[id] * (id == open.back() ? 1 : kTriesOnNewestLevel);
    };
    // Searched from the back, so that a tie goes to the newest level.
    return *std::min_element(open.rbegin(), open.rend(), [&](const auto& a, const auto& b) {
        return weariness(a) < weariness(b);
    });
}

}  // namespace

Career PlayCareer(Finger& finger, Policy policy, std::uint64_t seed) {
    Bot bot(finger, policy);
    RandomSource seeds(seed);
    std::map<std::string, int> triesInVain;
    Career career;
    for (int run = 1; run < career.runs(); ++run) {
        const std::string levelId = ChooseLevel(triesInVain);
        career.turns += bot.PlayRun(levelId, seeds.Next()).turns;
        // A claimed reward wipes out the tries in vain. Claiming comes before spending, so that
        // the reward can be spent at once.
        triesInVain[levelId] = ClaimRewards(finger, levelId) ? 0 : triesInVain[levelId] + 1;
        Spend(finger);
        // The smaller number is kept, so later runs do not overwrite the one that first got there.
        if (AreAllLevelsOpen()) career.runsToAllLevels = std::min(career.runsToAllLevels, run);
        if (AreAllHeroesOwned()) career.runsToAllHeroes = std::min(career.runsToAllHeroes, run);
    }
    return career;
}

}  // namespace tamberlode::bot
