/*
 * Queues the numbers and releases them one at a time: ShowDamageText only adds to the queue, and
 * Update makes an object for the front one when the gap has run out. DamageText then sets its text
 * and colour and rises by itself.
 */
#include "game/fx/text_effect_manager.h"

#include "engine/core/text.h"
#include "engine/motion/tween.h"
#include "engine/scene/clock.h"
#include "framework/resources/game_object_manager.h"

namespace tamberlode {
namespace {

constexpr float kGapBetweenNumbers = 0.25f;
constexpr float kRiseTo = 90;
constexpr float kRiseTime = 0.5f;

}  // namespace

void TextEffectManager::ShowDamageText(int damage) {
    textinfoqueue.push_back({damage});
    loop = true;
}

void TextEffectManager::Update() {
    // The frame that ends the gap still returns, so the next number comes a frame later.
    if (cd > 0) {
        cd -= clock::deltaTime();
        return;
    }
    if (!loop || textinfoqueue.empty()) return;
    const TextEffectInfo next = textinfoqueue.front();
    textinfoqueue.pop_front();
    cd = kGapBetweenNumbers;

    SceneObject& number = GameObjectManager::CreateGameObject("DanageText");
    number.SetParent(&object(), /*keepWorldPlace=*/false);
    number.Require<DamageText>().SetDamage(next.damage);
}

void DamageText::SetDamage(int damage) {
    damageText->color = damage > 0 ? add : reduce;
    // A loss brings its own minus sign: 5 gives +5, and -5 stays -5.
    damageText->text = Format(damage > 0 ? "+{0}" : "{0}", damage);
    tween::MoveLocalY(transform(), kRiseTo, kRiseTime)
        .OnComplete({&object(), [](SceneObject& risen) { Destroy(risen); }});
}

}  // namespace tamberlode
