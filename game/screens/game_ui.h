// What surrounds the board: the run's stars and coins, and the buttons that open its windows. Once
// the run's end has begun, the buttons open nothing.
#pragma once

#include "engine/ui/text.h"

namespace tamberlode {

class GameUI final : public Component {
public:
    void StarChange(int star);
    void CoinChange(int coin);

    void ClickCharacter();
    void ClickGameShop();
    void CliclBack();

private:
    void Start() override;
    void Destroyed() override;

    Ref<Text> _starText;
    Ref<Text> _coinText;
    // The counters' resting sizes.
    float orignStar = 1;
    float orignCoin = 1;

    DESCRIBE(GameUI, Component, _starText, _coinText, ClickCharacter, ClickGameShop, CliclBack)
};

}  // namespace tamberlode
