// Watches every frame of a game and throws at the first that breaks a rule:
//
//   - nothing is logged as an error or an exception;
//   - a board that waits for input has nine cards, one in each cell;
//   - no balance is below zero, and the save file always equals the record;
//   - a run is credited each of its coins once, all of them by the time its game-over screen shows
//     or it is left, and else only the right button, or the video that it asked for, moves a
//     balance.
//
// Its ledger knows of a run only by the scenes that come and go and by the run record, and never by
// BattleEnd.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/battle/map_manager.h"
#include "game/data/user_data.h"
#include "tests/support/player.h"

namespace tamberlode {

// Throws, unless it holds.
void Require(bool holds, const char* rule);

class Referee {
public:
    // The menu must be showing.
    explicit Referee(Player& player);

    void AfterFrame();

    // Null outside a battle.
    const MapManager* board() const { return _board.get(); }

    // How often each thing has happened, to show how deep the play went.
    std::map<std::string, int> tally;

private:
    struct Run {
        int level = 0;
        int score = 0;
        int bonus = 0;
        int revives = 0;
        std::int64_t credited = 0;  // of the score and the bonus together
    };

    void CheckLog();
    void CheckBoard();
    void FollowScene();
    void Credit(Run& run);
    void Leave(Run run);
    void CheckBalances();
    void CheckFile() const;

    Player& _player;
    std::string _scene = "Menu";
    Ref<MapManager> _board;
    bool _boardWasReady = false;
    std::optional<Run> _run;  // as the last frame left it
    UserData _ledger;
    std::string _lastPressed;
    std::string _videoAskedBy;  // a button whose video pays when it is answered
};

}  // namespace tamberlode
