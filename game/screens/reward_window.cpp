/*
 * Lists a level's unclaimed score rewards and pays them out. OnOpen takes the level id from the
 * window's first argument and adds up to six rows, and a row offers its button once the best score
 * reaches its threshold. Claiming notes the score in the user data, grants the reward, saves, and
 * shrinks the row away. The same notes keep claimed rewards out of the list at the next opening.
 */
#include "game/screens/reward_window.h"

#include "engine/motion/tween.h"
#include "framework/sdk/sdk_manager.h"
#include "game/data/card_data_manager.h"
#include "game/data/coin_manager.h"
#include "game/data/texts.h"
#include "game/screens/list_rows.h"

namespace tamberlode {
namespace {

constexpr char kCoins[] = "coin";
constexpr char kDiamonds[] = "diamond";
constexpr char kOpensLevel[] = "unlockendless";

constexpr int kMostRows = 6;
constexpr float kClaimedScale = 0.4f;
constexpr float kShrinkTime = 0.5f;

bool IsClaimed(const std::string& levelId, int score) {
    // A level without an entry has had nothing claimed yet.
    const std::vector<int>* claimed = hub().userData().endlessReward.Find(levelId);
    return claimed && std::find(claimed->begin(), claimed->end(), score) != claimed->end();
}

}  // namespace

void EndLessRewardItem::Init(const std::string& level, int threshold,
                             const ScoreReward& kindAndValue) {
    levelId = level;
    score = threshold;
    reward = kindAndValue;
    des->text = Localised("scoregetreward", score);

    // The first field is the kind. The second is an amount for coins and diamonds, and a level id
    // for the kind that opens a level. A kind that matches none of the three shows none of the
    // three objects.
    const std::string& kind = reward[0];
    coin->SetActive(kind == kCoins);
    diamond->SetActive(kind == kDiamonds);
    unlockText->SetActive(kind == kOpensLevel);
    if (kind == kCoins || kind == kDiamonds) {
        // The amount is written on the child named "Text" of the icon in use, so an amount of 50
        // reads "x50".
        const Ref<SceneObject> amount = (kind == kCoins ? coin : diamond)->FindChild("Text");
        amount->Require<Text>().text = Format("x{0}", reward[1]);
    } else if (kind == kOpensLevel) {
        const LevelEndless_Data& opened =
            *hub().levelRepository->endless_Id_Data_dict.at(reward[1]);
        unlockText->Require<Text>().text = Localised("unlocklevel", Localised(opened.Name));
    }
    // The threshold itself counts: a best score of 500 opens the reward for 500.
    rewardButton->SetActive(hub().userData().BestScore(levelId) >= score);
}

void EndLessRewardItem::GetReward() {
    // The first press has already noted the score, so a repeated one ends here without a second
    // grant.
    if (IsClaimed(levelId, score)) return;
    // Noted first, so that no save holds the reward without its claim.
    hub().userData().endlessReward[levelId].push_back(score);
    Grant();
    hub().userSettingsRepository->SaveOrTell();

    rewardButton->SetActive(false);
    tween::Scale(transform(), kClaimedScale, kShrinkTime)
        .OnComplete({&object(), [](SceneObject& row) { Destroy(row); }});
    SDKManager::Custom("GetReward", reward[0]);
}

void EndLessRewardItem::Grant() const {
    const std::string& kind = reward[0];
    auto& opened = hub().userData().endlessLevelLock;
    if (kind == kCoins) CoinManager::Instance().ModifyUserCoins(ParseInt(reward[1]));
    if (kind == kDiamonds) CoinManager::Instance().ModifyUserDiamends(ParseInt(reward[1]));
    // A level that already has an entry is left alone, so Add does not meet an existing key.
    if (kind == kOpensLevel && !opened.contains(reward[1])) opened.Add(reward[1], true);
}

void EndLessLevelRewardWindow::OnOpen() {
    levelid = objs.at(0).text();
    int rows = 0;
    for (const auto& [score, reward] : hub().levelRepository->levelReward.at(levelid)) {
        // Claimed scores are skipped before the count, so they use up none of the six places: of
        // 10 rewards with 2 claimed, the first 6 of the other 8 are listed.
        if (IsClaimed(levelid, score)) continue;
        AddRow<EndLessRewardItem>("RewardItem", *itemContent).Init(levelid, score, reward);
        if (++rows == kMostRows) break;
    }
    ShowUI();
}

void EndLessLevelRewardWindow::ShowUI() {
    tittle->text = Localised("reward");
    highScore->text = Localised("HighScore", hub().userData().BestScore(levelid));
}

}  // namespace tamberlode
