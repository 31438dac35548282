#pragma once

#include "game/battle/cards/card.h"

namespace tamberlode {

class ChestCard final : public NamedCard {
public:
    Ref<Text> adText;
    bool hasAD = false;
    Ref<SpriteRenderer> rewardSprite;  // what it holds

    void Init(std::shared_ptr<Chest> chest);

    Tween PlayEffect(const std::string& effectName) override;
    // Shows it open, and leaves the run a bonus for a video, whether or not one is available.
    void ChestOpen();

private:
    std::shared_ptr<Chest> _Chest;

    DESCRIBE(ChestCard, NamedCard, adText, hasAD, rewardSprite)
};

}  // namespace tamberlode
