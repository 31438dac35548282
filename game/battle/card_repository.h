// Knows which card stands in which cell: at most one in each. It lives with the battle scene.
#pragma once

#include <vector>

#include "framework/app/singleton.h"
#include "game/battle/cards/card.h"

namespace tamberlode {

class CardRepository final : public Singleton<CardRepository> {
public:
    // Gives the card a new identity.
    void AddCard(Card& card);
    // Null for an empty cell and for a point off the board.
    Card* GetCardAtPoint(Vector2 point) const;
    // The card itself is left to the caller.
    void RemoveCardAtPoint(Vector2 point);

    void MoveEffect();
    void TurnEffect();

    // In the order of registration.
    const std::vector<Ref<Card>>& GetCards() const { return _cards; }

private:
    void Created() override {}

    std::vector<Ref<Card>> _cards;
    std::string lastGuid;

    DESCRIBE(CardRepository, Component, _cards, lastGuid)
};

}  // namespace tamberlode
