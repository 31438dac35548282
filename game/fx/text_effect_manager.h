// The numbers that rise from a card when its health changes, one after another.
#pragma once

#include <deque>

#include "engine/ui/text.h"

namespace tamberlode {

// Stands on a card, where its numbers start.
class TextEffectManager final : public Component {
public:
    struct TextEffectInfo {
        int damage = 0;
    };

    // A gain is positive, a loss negative.
    void ShowDamageText(int damage);

private:
    void Update() override;

    std::deque<TextEffectInfo> textinfoqueue;
    bool loop = false;
    float cd = 0;

    DESCRIBE(TextEffectManager, Component, loop, cd)
};

// One number. It destroys its object when it has risen.
class DamageText final : public Component {
public:
    Ref<Text> damageText;
    Color add;
    Color reduce;

    void SetDamage(int damage);

    DESCRIBE(DamageText, Component, damageText, add, reduce)
};

}  // namespace tamberlode
