/*
 * Moves a card into a neighbouring cell and closes the gap behind it. MoveAndFill calls itself for
 * each card in line, until no follower is found and CreateNewCard fills the last gap. When the
 * hero steps from (1, 1) to (2, 1), the card at (0, 1) follows to (1, 1) and a new one grows at
 * (0, 1).
 */
#include "game/battle/movement_engine.h"

#include "game/battle/battle_temp_repository.h"
#include "game/battle/card_repository.h"

namespace tamberlode {
namespace {

constexpr Vector3 kFullCardScale{2, 2.75f, 0.1f};
constexpr float kGrowTime = 0.2f;

// One cell along the axis of the move; x counts first.
Vector2 DirectionOf(Vector2 move) {
    if (move.x != 0) return {std::copysign(1.0f, move.x), 0};
    return {0, std::copysign(1.0f, move.y)};
}

}  // namespace

void MovementEngine::MoveAndFill(Card& cardToMove, Vector3 dest, Vector2 mapPosDest) {
    // Read before MoveTo, since the follower needs the place and cell being left.
    const Vector3 from = cardToMove.restingPosition();
    const Vector2 fromCell = cardToMove.MapPosition;
    cardToMove.MoveTo(dest, mapPosDest);
    // DirectionOf never gives zero, so without this check a move to the same cell would still pull
    // a neighbour along.
    if (mapPosDest == fromCell) return;

    const Vector2 behind = fromCell - DirectionOf(mapPosDest - fromCell);
    if (Card* follower = CardRepository::Instance().GetCardAtPoint(behind)) {
        MoveAndFill(*follower, from, fromCell);
    } else {
        CreateNewCard(from, fromCell);
    }
}

void MovementEngine::CreateNewCard(Vector3 startingPos, Vector2 startingMapPos) {
    Card* card = _mapInitializer->GenerateCard(startingMapPos);
    if (!card) return;
    card->transform().localScale = {};
    card->transform().SetLocalPosition(startingPos);
    CardRepository::Instance().AddCard(*card);
    currentRun().AddStar(1);
    tween::Scale(card->transform(), kFullCardScale, kGrowTime);
}

}  // namespace tamberlode
