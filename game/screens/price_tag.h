// A price on a button, which shows in its figure and its icon whether the player can pay it now.
// The button itself stays as it is: pressed without the money, it does what it always did.
#pragma once

#include "engine/ui/text.h"

namespace tamberlode {

class PriceTag final : public Component {
public:
    // Named after the icons.
    enum class Currency { coin, diamond, star };

    Currency currency = Currency::coin;
    // Whoever writes the figure sets this too. Anyone can pay 0.
    int price = 0;
    Ref<Text> figure;
    Ref<Graphic> icon;
    // While the price is out of reach.
    Color shortFigureColor = colors::kWhite;
    Color shortIconColor = colors::kWhite;

    bool isPayable() const;

    void Validate() const override;

private:
    void Created() override;
    void Start() override { Show(); }
    // Coins, diamonds and stars change in many places, so the tag looks at the balance every frame
    // rather than wait to be told, and late, once the handlers, routines and tweens have run.
    void LateUpdate() override { Show(); }
    void Show();

    Color _figureColor;
    Color _iconColor;

    DESCRIBE(PriceTag, Component, currency, price, figure, icon, shortFigureColor, shortIconColor)
};
DESCRIBE_ENUM(PriceTag::Currency, coin, diamond, star)

}  // namespace tamberlode
