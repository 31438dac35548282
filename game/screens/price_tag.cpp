/*
 * Colours a price by comparing it with the balance in the tag's currency. Created keeps the
 * original colours of figure and icon, and Show chooses between these and the short ones, so a tag
 * recovers when the balance rises again.
 */
#include "game/screens/price_tag.h"

#include "game/battle/battle_temp_repository.h"
#include "game/data/card_data_manager.h"

namespace tamberlode {
namespace {

int Balance(PriceTag::Currency currency) {
    switch (currency) {
        case PriceTag::Currency::coin: return hub().userData().coins;
        case PriceTag::Currency::diamond: return hub().userData().diamends;
        case PriceTag::Currency::star: return currentRun().GetCurrentStar();
    }
    return 0;
}

}  // namespace

bool PriceTag::isPayable() const {
    // An exact balance is enough: 80 coins pay a price of 80.
    return Balance(currency) >= price;
}

void PriceTag::Validate() const {
    if (!figure || !icon) throw NoneError("A price tag needs its figure and its icon");
}

void PriceTag::Created() {
    _figureColor = figure->color;
    _iconColor = icon->color;
}

void PriceTag::Show() {
    const bool payable = isPayable();
    figure->color = payable ? _figureColor : shortFigureColor;
    icon->color = payable ? _iconColor : shortIconColor;
}

}  // namespace tamberlode
