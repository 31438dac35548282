// The board as a player sees it, in plain values, and what a player can foresee of it. The rules
// are the game's: this is only the bot's idea of them, and leaves out all that chance decides.
#pragma once

#include <array>
#include <span>

namespace tamberlode::bot {

enum class Effect { None, Gold, Leech };

// A hidden card is one that is yet to be dealt.
enum class Kind { Hidden, Enemy, CoinChest, StarChest, Healing, Coins, Stars, Weapon, Armour };

struct Tile {
    Kind kind = Kind::Hidden;
    int value = 0;  // an enemy's health, or the number that the card shows
    int attack = 0;
    Effect effect = Effect::None;
};

// Cells are counted row by row, from the lower left.
struct Board {
    static constexpr int kSide = 3;

    std::array<Tile, kSide * kSide> tiles;
    int heroCell = 0;

    int health = 0;
    int maxHealth = 0;
    int attack = 0;
    Tile weapon;  // of no value when none is held
    Tile armour;
    Effect skill = Effect::None;
    int skillLevel = 0;
    bool healsBySteps = false;

    int coins = 0;
    int stars = 0;

    // What is usual at this point of the run.
    int usualLoot = 1;
    int usualBlow = 1;

    // The cells beside the hero.
    std::span<const int> reach() const;

    // The board once the hero has acted on a cell within reach.
    Board After(int cell) const;
};

}  // namespace tamberlode::bot
