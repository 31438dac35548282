#include "tools/bot/play/policy.h"

#include <algorithm>

namespace tamberlode::bot {
namespace {

constexpr int kActionsAhead = 2;
constexpr double kTrustInPlans = 0.9;  // the rest of the weight goes to what comes first

// Worth is counted in points of health.
constexpr double kDeath = -1e4;
constexpr double kWorthOfLoot = 1;
constexpr double kWorthOfStar = 0.5;
constexpr double kWorthOfWeaponPoint = 0.25;
constexpr double kWorthOfBlockedBlow = 0.9;  // of the blow
constexpr double kBurdenOfChest = 0.3;       // so that opening one is a gain
constexpr double kShareOfLyingHelp = 0.4;    // healing and armour that is not yet taken
constexpr double kShareOfComingBlows = 0.6;
constexpr float kWhim = 0.01f;  // settles ties

double WorthLying(const Tile& tile, const Board& board) {
    switch (tile.kind) {
        case Kind::Enemy: {
            const int exchanges = (tile.value + board.attack - 1) / std::max(board.attack, 1);
            return -kShareOfComingBlows * tile.attack * exchanges;
        }
        case Kind::Healing: return kShareOfLyingHelp * tile.value;
        case Kind::Armour: return kShareOfLyingHelp * tile.value * board.usualBlow;
        case Kind::CoinChest:
        case Kind::StarChest: return -kBurdenOfChest;
        default: return 0;
    }
}

double Worth(const Board& board) {
    if (board.health <= 0) return kDeath;
    // The last points of health count for more than the first.
    const double missing = 1 - static_cast<double>(board.health) / board.maxHealth;
    double worth = board.health * (1 + missing / 2) +
                   kWorthOfBlockedBlow * board.armour.value * board.usualBlow +
                   kWorthOfWeaponPoint * board.weapon.value +
                   kWorthOfLoot * board.coins / board.usualLoot + kWorthOfStar * board.stars;
    for (const Tile& tile : board.tiles) worth += WorthLying(tile, board);
    return worth;
}

double Prospect(const Board& board, int cell, int actions) {
    Board next = board.After(cell);
    if (board.tiles[cell].kind == Kind::Hidden) {
        // It may well be an enemy, and no plan can reach beyond it.
        next.health = std::max(1, next.health - board.usualBlow);
        return Worth(next);
    }
    if (actions == 1 || next.health <= 0) return Worth(next);

    double best = kDeath;
    for (const int then : next.reach()) best = std::max(best, Prospect(next, then, actions - 1));
    return kTrustInPlans * best + (1 - kTrustInPlans) * Worth(next);
}

}  // namespace

int ChooseCell(const Board& board, Policy policy, RandomSource& chance) {
    int chosen = -1;
    double best = 0;
    for (const int cell : board.reach()) {
        if (board.tiles[cell].kind == Kind::Hidden) continue;
        const double prospect = policy == Policy::random ? 0 : Prospect(board, cell, kActionsAhead);
        const double liking = prospect + chance.Range(0.0f, kWhim);
        if (chosen >= 0 && liking <= best) continue;
        chosen = cell;
        best = liking;
    }
    return chosen;
}

}  // namespace tamberlode::bot
