/*
 * Foresees what one action does to a board. After works on a copy: a fight or a chest changes the
 * card where it lies and leaves the hero in place, while other cards are taken first and then
 * stepped onto, which shifts the cards and earns a star.
 */
#include "tools/bot/play/board.h"

#include <algorithm>
#include <vector>

namespace tamberlode::bot {
namespace {

constexpr int kUsualStars = 2;
constexpr int kSkillLevelsForFullGold = 10;

// Indexed by the hero's cell, so it holds only for a side of 3: cell 4 touches 1, 3, 5 and 7,
// corner 0 just 1 and 3.
const std::vector<int> kNeighbours[] = {{1, 3},    {0, 2, 4},    {1, 5},     //
                                        {0, 4, 6}, {1, 3, 5, 7}, {2, 4, 8},  //
                                        {3, 7},    {4, 6, 8},    {5, 7}};

void Heal(Board& board, int amount) {
    board.health = std::min(board.maxHealth, board.health + amount);
}

void Apply(Board& board, Effect effect, int coins, int healing) {
    if (effect == Effect::Gold) board.coins += coins;
    if (effect == Effect::Leech) Heal(board, healing);
}

// With attack 3, a weapon of 4 and an enemy of 10, strength is 7: the weapon wears to 0 and the
// enemy keeps 3. The enemy strikes back even if it falls.
void Fight(Board& board, Tile& enemy) {
    Tile& weapon = board.weapon;
    const int strength = board.attack + weapon.value;
    const int damage = std::min(strength, enemy.value);
    // Effects come before the wear, as they count the weapon's value at the blow.
    Apply(board, weapon.effect, weapon.value, weapon.value);
    if (board.armour.value > 0) Apply(board, board.armour.effect, damage, damage);
    Apply(board, board.skill, strength * board.skillLevel / kSkillLevelsForFullGold,
          std::max(1, board.skillLevel));

    weapon.value = std::max(0, weapon.value - damage);
    if (board.armour.value > 0) {
        --board.armour.value;
    } else {
        board.health -= enemy.attack;
    }
    enemy.value -= damage;
    if (enemy.value == 0) enemy = {Kind::Coins, board.usualLoot};
}

void Equip(Board& board, Tile& held, const Tile& found) {
    if (found.value <= held.value) board.coins += found.value;
    held = found;
}

void StepTo(Board& board, int cell) {
    // The card behind follows into the cell being left. From 4 to 5 that is 3; from 2 to 1 it
    // would be 3 as well, but that is another row, so the search in reach rejects it.
    const int behind = 2 * board.heroCell - cell;
    const std::span<const int> reach = board.reach();
    if (std::find(reach.begin(), reach.end(), behind) != reach.end()) {
        std::swap(board.tiles[board.heroCell], board.tiles[behind]);
    }
    board.tiles[cell] = {};
    board.heroCell = cell;
    ++board.stars;
    if (board.healsBySteps) Heal(board, std::max(1, board.skillLevel));
}

}  // namespace

std::span<const int> Board::reach() const {
    return kNeighbours[heroCell];
}

Board Board::After(int cell) const {
    Board next = *this;
    Tile& tile = next.tiles[cell];
    switch (tile.kind) {
        case Kind::Enemy: Fight(next, tile); return next;
        case Kind::CoinChest: tile = {Kind::Coins, usualLoot}; return next;
        case Kind::StarChest: tile = {Kind::Stars, kUsualStars}; return next;
        case Kind::Healing: Heal(next, tile.value); break;
        case Kind::Coins: next.coins += tile.value; break;
        case Kind::Stars: next.stars += tile.value; break;
        case Kind::Weapon: Equip(next, next.weapon, tile); break;
        case Kind::Armour: Equip(next, next.armour, tile); break;
        case Kind::Hidden: break;
    }
    StepTo(next, cell);
    return next;
}

}  // namespace tamberlode::bot
