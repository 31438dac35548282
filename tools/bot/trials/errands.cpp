/*
 * Works the menus by taps and then reads the save, so a tap that achieved nothing ends in an
 * exception and not in a bot that plays on under a wrong belief. Buying for a hero and choosing
 * one share the same walk from the menu through the hero pages. Rewards are counted from the save
 * and not from the screen, and that count decides whether a window is opened at all and when the
 * claiming ends.
 */
#include "tools/bot/trials/errands.h"

#include "engine/platform/headless/inspection.h"
#include "game/data/card_data_manager.h"
#include "game/screens/reward_window.h"
#include "game/screens/select_level_window.h"
#include "game/screens/shop_windows.h"

namespace tamberlode::bot {
namespace {

constexpr int kLargestOffer = 3;

// In seconds.
constexpr double kClaimedRowGoes = 0.6;
constexpr double kPageTurns = 0.6;

void Expect(bool holds, std::string_view errand) {
    if (!holds) throw Error(Format("The game has not let the bot {0}", errand));
}

// A score equal to the threshold already earns the reward. With thresholds 100, 200 and 300, a
// best score of 200 and one reward claimed, this gives 2 - 1 = 1. A level without an entry in the
// save has had nothing claimed.
int RewardsDue(const std::string& levelId) {
    const UserData& saved = hub().userData();
    int due = 0;
    for (const auto& [score, reward] : hub().levelRepository->levelReward.at(levelId)) {
        if (score <= saved.BestScore(levelId)) ++due;
    }
    const std::vector<int>* claimed = saved.endlessReward.Find(levelId);
    return claimed ? due - static_cast<int>(claimed->size()) : due;
}

// The window lists only the next few.
void ClaimListedRewards(Finger& finger, const std::string& levelId) {
    for (const auto& row : finger.WaitFor<SelectLevelWindow>().selectItems) {
        if (row->endlessLevelId == levelId) finger.Press(*row->object().FindChild("Rewards"));
    }
    finger.WaitFor<EndLessLevelRewardWindow>();
    do {
        // Read before the tap, since the check below needs the count from before the claim.
        const int due = RewardsDue(levelId);
        finger.Press("EndLessRewardItem.GetReward");
        // Until the claimed row has gone, the loop's condition could find its button again and tap
        // for a reward that is no longer there.
        finger.Wait(kClaimedRowGoes);
        Expect(RewardsDue(levelId) == due - 1, "claim a reward");
    } while (inspection::FindButton("EndLessRewardItem.GetReward"));
    finger.Press("EndLessLevelRewardWindow.CloseWindow");
    // One window stays: the level selection, from which the next round or the closing tap goes on.
    // Waiting for no window at all would not end here.
    finger.WaitUntil("the rewards to close", [] { return UIManager::GetNormalUICount() == 1; });
}

void TurnToHero(Finger& finger, const std::string& heroId) {
    finger.Press("MenuManager.GoToHeroSelect");
    finger.WaitForScene("HeroSelect");
    // A purchase at once would count as the second half of a double tap on the menu.
    finger.Wait(kPageTurns);
    // The id doubles as the number of page turns: hero "3" takes three taps on Next, hero "0"
    // none. This counts on the page opening at hero "0".
    for (int page = 0; page < ParseInt(heroId); ++page) {
        finger.Press("HeroSelectManager.Next");
        finger.Wait(kPageTurns);
    }
}

void BuyForHero(Finger& finger, const std::string& heroId, std::string_view click) {
    TurnToHero(finger, heroId);
    finger.Buy(click);
    finger.Press("HeroSelectManager.Back");
    finger.WaitForScene("Menu");
}

}  // namespace

bool ClaimRewards(Finger& finger, const std::string& levelId) {
    if (RewardsDue(levelId) == 0) return false;
    // One pass may leave some rewards unlisted, so passes repeat until the save shows none due.
    finger.Press("MenuManager.OpenSelectLevelWindow");
    while (RewardsDue(levelId) > 0) ClaimListedRewards(finger, levelId);
    finger.Press("SelectLevelWindow.CloseWindow");
    finger.WaitForNoWindow();
    return true;
}

void UnlockHero(Finger& finger, const std::string& heroId) {
    BuyForHero(finger, heroId, "HeroSelectManager.UnlockHero");
    Expect(hub().userSettingsRepository->HasHero(heroId), "unlock a hero");
}

void UpgradeHero(Finger& finger, const std::string& heroId) {
    const int before = hub().userSettingsRepository->GetUpgradesForHero(heroId);
    BuyForHero(finger, heroId, "HeroSelectManager.UpgradeHero");
    Expect(hub().userSettingsRepository->GetUpgradesForHero(heroId) == before + 1,
           "upgrade a hero");
}

// Select itself leads back to the menu, so there is no tap on Back as there is after a purchase.
void ChooseHero(Finger& finger, const std::string& heroId) {
    TurnToHero(finger, heroId);
    finger.Press("HeroSelectManager.Select");
    finger.WaitForScene("Menu");
    Expect(hub().userData().currentHeroId == heroId, "choose a hero");
}

void ChangeDiamonds(Finger& finger) {
    // The check asks only for more coins than before, so it holds whatever amount the offer gives.
    const int before = hub().userData().coins;
    finger.Press("MenuManager.ClickShop");
    finger.WaitFor<ShopWindow>();
    finger.Press("ShopWindow.ClickBuyCoin", kLargestOffer);
    finger.WaitFor<GiftWindow>();
    finger.Press("GiftWindow.ConfirmClick");
    finger.WaitForNoWindow();
    Expect(hub().userData().coins > before, "change diamonds");
}

}  // namespace tamberlode::bot
