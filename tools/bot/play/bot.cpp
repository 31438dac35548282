/*
 * Plays a run through the same buttons and cards that a player touches. Each turn waits for the
 * board, spends stars on levels, then reads the board, chooses a cell and taps its card. StartRun
 * has to come first, since it finds the map that the turns rely on, and FinishRun leads back to
 * the menu from which the next run can start.
 */
#include "tools/bot/play/bot.h"

#include "engine/scene/scene.h"
#include "game/battle/battle_temp_repository.h"
#include "game/battle/map_manager.h"
#include "game/screens/character_window.h"
#include "game/screens/level_up.h"
#include "game/screens/re_life_window.h"
#include "game/screens/select_level_window.h"
#include "tools/bot/play/board_reading.h"

namespace tamberlode::bot {
namespace {

bool CanBuyLevel() {
    return currentRun().GetCurrentStar() >= LevelUpOffer::NextLevelCost();
}

}  // namespace

Outcome Bot::PlayRun(const std::string& levelId, std::uint64_t seed) {
    StartRun(levelId, seed);
    while (PlayTurn()) {
    }
    return FinishRun();
}

void Bot::StartRun(const std::string& levelId, std::uint64_t seed) {
    _finger.Press("MenuManager.OpenSelectLevelWindow");
    _finger.WaitFor<SelectLevelWindow>();
    // Seeded once the window is open and just before the level is clicked, so that nothing drawn
    // in the menu shifts the run. The bot's own source gets the inverted seed, to draw other
    // numbers than the game.
    random::Seed(seed);
    _chance = RandomSource(~seed);
    _finger.Press("SelectLevelWindow.ClickLevel", ParseInt(levelId));
    _finger.WaitForScene("Game");
    _map = scene::FindComponent<MapManager>();
}

bool Bot::PlayTurn() {
    const auto isOver = [&] { return !_map || !_map->Hero.IsAlive(); };
    // Either will do, as a run that is over need not become ready again.
    _finger.WaitUntil("the next turn", [&] { return isOver() || _map->isReady(); });
    if (isOver()) return false;
    if (CanBuyLevel()) BuyLevels();

    // Taken after the purchases and before the tap, to check below that the tap counted for
    // exactly one turn. That step of one is also why testing for equality is enough for the limit.
    const int turn = currentRun().currentTurn;
    if (turn == kMostTurns) throw Error(Format("The run has not ended after {0} turns", turn));
    _finger.Tap(CardAt(ChooseCell(ReadBoard(_map->Hero), _policy, _chance)));
    if (currentRun().currentTurn != turn + 1) throw Error("The board has not taken a tap");
    return true;
}

void Bot::ReachGameOver() {
    _finger.WaitUntil("the end", [&] { return !_map || UIManager::GetUI<ReLifeWindow>(); });
    if (_map) {
        // The wait above ends as soon as the window exists; closing it has to wait until it stands
        // open.
        _finger.WaitFor<ReLifeWindow>();
        _finger.Press("ReLifeWindow.CloseWindow");
    }
    _finger.WaitForScene("GameOver");
}

Outcome Bot::FinishRun() {
    ReachGameOver();
    const Outcome outcome{currentRun().GetCurrentCoin(), currentRun().currentTurn};
    _finger.Press("MenuManager.GoToMenu");
    _finger.WaitForScene("Menu");
    return outcome;
}

void Bot::BuyLevels() {
    _finger.Press("GameUI.ClickCharacter");
    _finger.WaitFor<GameCharacterWindow>();
    while (CanBuyLevel()) {
        const int level = currentRun().GetCurrentLevel();
        _finger.Buy("GameCharacterPlayerItem.ClickUpgread");
        // Without this check a purchase that fails would keep the loop going for ever.
        if (currentRun().GetCurrentLevel() == level) throw Error("A level could not be bought");
    }
    _finger.Press("GameCharacterWindow.CloseWindow");
    // Tap does not look at what covers a card, so the window must be gone before the next one.
    _finger.WaitForNoWindow();
}

}  // namespace tamberlode::bot
