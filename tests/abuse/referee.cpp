/*
 * Compares the game after each frame with a ledger of its own, which starts as a copy of the save
 * record. A changed balance passes only if the run in progress or a remembered button accounts for
 * it, and the ledger then follows. The order within a frame matters: log, scene and run, board,
 * balances, and last the button that is pressed now, which can therefore pay from the next frame
 * on. The first broken rule throws and leaves the rest of that frame unchecked.
 */
#include "tests/abuse/referee.h"

#include "engine/core/files.h"
#include "engine/core/json_mapping.h"
#include "engine/core/type_of.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "framework/sdk/ad_manager.h"
#include "game/battle/battle_temp_repository.h"
#include "game/battle/card_repository.h"
#include "game/battle/cards/card.h"
#include "game/data/card_data_manager.h"

namespace tamberlode {
namespace {

constexpr int kSide = 3;
// Logged as an error, though it is none.
constexpr char kNewWaveEntry[] = "Use Next Wave";

// Which way each balance may move: 1 up, -1 down, 0 not at all.
struct Till {
    int coins;
    int diamonds;

    bool Allows(int coinChange, int diamondChange) const {
        // No change always fits, so a button with {-1, -1} may take coins, diamonds or both. For
        // {1, -1}, a change of +200 coins and -1 diamond fits, and the reverse does not.
        const auto fits = [](int change, int way) { return change == 0 || change * way > 0; };
        return fits(coinChange, coins) && fits(diamondChange, diamonds);
    }
};

// The buttons that may move a balance.
const std::map<std::string, Till> kTills{
    {"EndLessRewardItem.GetReward", {1, 1}},     {"MenuManager.DebugCommand", {1, 1}},
    {"ShopWindow.ClickBuyCoin", {1, -1}},        {"HeroSelectManager.UnlockHero", {-1, -1}},
    {"HeroSelectManager.UpgradeHero", {-1, -1}}, {"ReLifeWindow.CLickAddMaxHealth", {0, -1}}};
// Those whose video moves a balance when it is answered.
const std::map<std::string, Till> kVideoTills{{"ShopWindow.ClickFree", {0, 1}},
                                              {"ADRewardCoinWindow.ClickButton", {1, 0}},
                                              {"PunchScaleGroup.ClickAd", {0, 1}}};

const UserData& record() {
    return CardDataManager::instance().userData();
}

}  // namespace

void Require(bool holds, const char* rule) {
    if (!holds) throw Error(std::string("Broken rule: ") + rule);
}

Referee::Referee(Player& player) : _player(player), _ledger(record()) {}

void Referee::AfterFrame() {
    CheckLog();
    FollowScene();
    CheckBoard();
    CheckBalances();
    // A press on something without a Button leaves the last button in mind.
    if (const SceneObject* pressed = EventSystem::current()->pressed()) {
        if (const auto* button = pressed->GetComponent<Button>()) _lastPressed = button->click;
        // While an answer is pending, no other video is asked for.
        if (kVideoTills.contains(_lastPressed) && !ADManager::instance().isAnswerPending())
            _videoAskedBy = _lastPressed;
    }
}

void Referee::CheckLog() {
    for (const std::string& problem : _player.TakeProblems()) {
        if (!problem.starts_with(kNewWaveEntry)) throw Error("Logged: " + problem);
    }
}

// Notices a run by the change of scene. From a battle straight to the menu the run is left at
// once; a game over only checks it and keeps it open, and the next change of scene leaves it.
void Referee::FollowScene() {
    if (scene::name() != _scene) {
        _scene = scene::name();
        _videoAskedBy.clear();
        ++tally[_scene];
        if (_scene == "GameOver") {
            Require(_run.has_value(), "game over follows a run that has not been left");
            // These are the figures of the frame before, since this frame's balances are checked
            // later. The credit must have been seen before the scene changed.
            Require(_run->credited == std::int64_t{_run->score} + _run->bonus,
                    "game over finds the run saved");
        } else if (_run) {
            Leave(*std::exchange(_run, std::nullopt));
        }
        if (_scene == "Game") _run.emplace();
        _board = scene::FindComponent<MapManager>();
    }
    if (!_run) return;
    const BattleTempData& run = currentRun();
    Require(run.GetCurrentStar() >= 0, "stars are not below zero");
    Require(run.GetCurrentCoin() >= _run->score, "a score never falls");
    Require(run.adRewardCoin == 0 || run.adRewardCoin == run.GetCurrentCoin(),
            "a video doubles the score, no more and no less");
    Require(run.ShowAdReLife <= 1, "a run has one revive");
    if (run.ShowAdReLife > _run->revives) ++tally["revives"];
    // The run record does not know what has been credited, so that is carried over from frame to
    // frame.
    _run = {run.Level, run.GetCurrentCoin(), run.adRewardCoin, run.ShowAdReLife, _run->credited};
}

// Books only what is still owed, so it may be called several times for one run. A score of 120 is
// owed 120; if a video then adds a bonus of 120, the next call owes 240 - 120 = 120, and a further
// one nothing. A level without a best score gets an entry even for a score of 0, and the record
// must have it too.
void Referee::Credit(Run& run) {
    const std::int64_t owed = std::int64_t{run.score} + run.bonus - run.credited;
    _ledger.coins = Saturate(_ledger.coins + owed);
    run.credited += owed;
    int& best = _ledger.dilaoScore[ToText(run.level)];
    best = std::max(best, run.score);
    Require(record().dilaoScore == _ledger.dilaoScore, "the best scores are those of the runs");
}

void Referee::Leave(Run run) {
    ++tally["runs"];
    if (run.bonus > 0) ++tally["doubled runs"];
    Credit(run);
    Require(record().coins == _ledger.coins, "a run that is left is credited each coin once");
    // A button pressed during the run cannot pay for a change after it.
    _lastPressed.clear();
    CheckFile();
}

void Referee::CheckBoard() {
    // The board is judged once, in the frame in which it becomes ready, and not again while it
    // waits.
    const bool wasReady = std::exchange(_boardWasReady, _board && _board->isReady());
    if (!_boardWasReady || wasReady) return;
    ++tally["idle boards"];
    int heroes = 0;
    for (int cell = 0; cell < kSide * kSide; ++cell) {
        // Cell 5, for example, is column 2 of row 1.
        const Card* card = CardRepository::Instance().GetCardAtPoint(
            {static_cast<float>(cell % kSide), static_cast<float>(cell / kSide)});
        Require(card != nullptr, "an idle board has a card in every cell");
        heroes += card->GetEntity() == ActiveEntity::Hero;
    }
    Require(heroes == 1 && _board->Hero.IsAlive(), "an idle board has one living hero");
    // The loop sees one card for each cell. Only this count finds a tenth that shares a cell or
    // lies outside the board.
    Require(scene::FindComponents<Card>().size() == kSide * kSide, "an idle board has nine cards");
}

void Referee::CheckBalances() {
    const UserData& now = record();
    Require(now.coins >= 0 && now.diamends >= 0, "no balance is below zero");
    const int coinChange = now.coins - _ledger.coins;
    const int diamondChange = now.diamends - _ledger.diamends;
    if (coinChange == 0 && diamondChange == 0) return;

    // A run that may end here is credited what it has earned so far.
    if (_run && diamondChange == 0 &&
        coinChange == std::int64_t{_run->score} + _run->bonus - _run->credited) {
        ++tally["runs credited before they are left"];
        Credit(*_run);
        CheckFile();
        return;
    }

    // One press, or the answer to the video that it asked for, pays for one change.
    const auto paying = [&](const std::map<std::string, Till>& tills, std::string& button) {
        const auto till = tills.find(button);
        if (till == tills.end() || !till->second.Allows(coinChange, diamondChange)) return false;
        // The name is emptied as it pays, so a second change needs a second press.
        ++tally[std::exchange(button, {})];
        return true;
    };
    // The button just pressed is tried first. If it pays, the video asked for earlier is not used
    // up and can still pay later.
    const bool paid = paying(kTills, _lastPressed) || paying(kVideoTills, _videoAskedBy);
    _lastPressed.clear();
    Require(paid, "only its button moves a balance");
    _ledger.coins = now.coins;
    _ledger.diamends = now.diamends;
    CheckFile();
}

// Compares the text byte for byte. It is called when a change has been accepted or a run is left,
// not in every frame.
void Referee::CheckFile() const {
    Require(files::Read(_player.DataFile("userData.json")) == ToJson(PointerTo(record())).Dump(),
            "every change is saved at once");
}

}  // namespace tamberlode
