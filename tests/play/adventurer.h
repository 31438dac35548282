// A player who also plays the board, by taps, and looks no further than the next card.
#pragma once

#include "tests/game/screens/game_player.h"

namespace tamberlode {

class Adventurer : public GamePlayer {
public:
    using GamePlayer::GamePlayer;

    // Takes turns until the condition holds or the hero falls. Answers whether it holds.
    bool PlayUntil(const std::function<bool()>& condition);
    // Buys every level and collects every bonus on the way.
    void PlayUntilFallen();

private:
    void TakeTurn();
};

}  // namespace tamberlode
