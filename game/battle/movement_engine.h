// What a step does to the board: the line behind the hero follows, and a card is dealt at its end.
// The board's object must stand at the world's origin, unturned and unscaled.
#pragma once

#include <array>

#include "game/battle/map_initializer_engine.h"

namespace tamberlode {

class Extensions {
public:
    // Up, down, left and right, as the screen shows them.
    static constexpr std::array<Vector2, 4> kSteps{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

    // The move rule: one step, and none across a corner.
    static bool CanMoveTo(Vector2 current, Vector2 target) {
        return std::find(kSteps.begin(), kSteps.end(), target - current) != kSteps.end();
    }

    static bool IsBetween(int evalNumber, int floor, int ceiling) {
        return floor <= evalNumber && evalNumber <= ceiling;
    }
};

class MovementEngine final : public Component {
public:
    void MoveAndFill(Card& cardToMove, Vector3 dest, Vector2 mapPosDest);
    // A card so dealt earns a star. When the draw gives none, the cell stays empty.
    void CreateNewCard(Vector3 startingPos, Vector2 startingMapPos);

private:
    Ref<MapInitializerEngine> _mapInitializer;

    DESCRIBE(MovementEngine, Component, _mapInitializer)
};

}  // namespace tamberlode
