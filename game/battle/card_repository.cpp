/*
 * Holds the cards in a flat list and finds one by comparing its own MapPosition, so a card that
 * moves needs no entry changed here.
 */
#include "game/battle/card_repository.h"

#include "engine/core/random.h"

namespace tamberlode {

void CardRepository::AddCard(Card& card) {
    // The card and lastGuid get the same identity, by which the effect passes below recognise the
    // newest card. Removing that card leaves lastGuid as it is.
    lastGuid = card.guid = random::Guid();
    _cards.emplace_back(card);
}

Card* CardRepository::GetCardAtPoint(Vector2 point) const {
    for (const Ref<Card>& card : _cards) {
        if (card && card->MapPosition == point) return card.get();
    }
    return nullptr;
}

void CardRepository::RemoveCardAtPoint(Vector2 point) {
    if (Card* card = GetCardAtPoint(point)) std::erase(_cards, Ref<Card>(card));
}

void CardRepository::MoveEffect() {
    for (const Ref<Card>& card : _cards) {
        if (card) card->DoMoveEffect(card->guid == lastGuid);
    }
}

void CardRepository::TurnEffect() {
    for (const Ref<Card>& card : _cards) {
        if (card) card->DoTurnEffect(card->guid == lastGuid);
    }
}

}  // namespace tamberlode
