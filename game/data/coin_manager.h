// The wallet: how screens change the saved coins and diamonds. Each change is saved at once and
// shown on the scene's counters, if it has any. Callers check the balance; the wallet does not.
#pragma once

#include "engine/ui/text.h"
#include "framework/app/singleton.h"

namespace tamberlode {

class CoinManager final : public Singleton<CoinManager> {
public:
    void ModifyUserCoins(int coinValue);
    void ModifyUserDiamends(int diamendValue);
    // The same for a gain that is shown arriving later: the counter is left as it was.
    void CreditUserCoins(int coinValue);
    void CreditUserDiamends(int diamendValue);
    int GetUserDataCoins() const;
    int GetUserDataDiamends() const;

    void UpdateCoinText(int value, Color color) { _coinPulse.Show(_coinText.get(), value, color); }
    void UpdateDiamendText(int value, Color color) {
        _diamendPulse.Show(_diamendText.get(), value, color);
    }

    // These show a count of their own, and save nothing.
    void AddCoins(int value);
    void AddDiamends(int value);

private:
    // Remembers a counter's resting size for as long as it is away from it.
    struct Pulse {
        void Show(Text* counter, int value, Color color);

        float restingScale = 1;
        double lastStart = -1;
    };

    void Created() override;

    int Coins = 0;
    Ref<Text> _coinText;
    int Diamends = 0;
    Ref<Text> _diamendText;
    Pulse _coinPulse;
    Pulse _diamendPulse;

    DESCRIBE(CoinManager, Component, _coinText, _diamendText)
};

}  // namespace tamberlode
