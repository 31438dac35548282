// Plays runs, from the menu and back to it. It buys every level that its stars pay for, and never
// watches a video or takes another life.
#pragma once

#include <string>

#include "tools/bot/play/finger.h"
#include "tools/bot/play/policy.h"

namespace tamberlode {
class MapManager;
}

namespace tamberlode::bot {

struct Outcome {
    int score = 0;
    int turns = 0;

    bool operator==(const Outcome&) const = default;

    DESCRIBE(Outcome, void, score, turns)
};

class Bot {
public:
    // A run that lasts longer is an Error: the sheets have made a hero immortal.
    static constexpr int kMostTurns = 20000;

    Bot(Finger& finger, Policy policy) : _finger(finger), _policy(policy) {}

    // The seed decides all of the run, whatever was played before it.
    Outcome PlayRun(const std::string& levelId, std::uint64_t seed);

    // The same in steps. Starting ends as the board is dealt; a turn is false once the run is over.
    void StartRun(const std::string& levelId, std::uint64_t seed);
    bool PlayTurn();
    // Past the end of the run, to the game-over screen, where finishing goes on to the menu.
    void ReachGameOver();
    Outcome FinishRun();

private:
    void BuyLevels();

    Finger& _finger;
    Policy _policy;
    RandomSource _chance{0};
    Ref<MapManager> _map;
};

}  // namespace tamberlode::bot
