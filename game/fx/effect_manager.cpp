/*
 * Makes a slash from the template, places and turns it, and hands it to a delayed Destroy, so the
 * caller has nothing to clean up.
 */
#include "game/fx/effect_manager.h"

#include "engine/core/random.h"

namespace tamberlode {
namespace {

constexpr float kSlashDepth = -1;
constexpr int kSlashAngles = 250;
constexpr float kSlashLifetime = 0.75f;

}  // namespace

void EffectManager::PlaySlashEffect(Vector2 effectPosition) {
    // Checked first, as the next line dereferences the template.
    if (!SlashEffect) throw NoneError("The scene gives the EffectManager no SlashEffect");
    SceneObject& slash = Instantiate(SlashEffect->root());
    slash.transform().SetPosition(Vector3::From(effectPosition, kSlashDepth));
    slash.transform().SetEuler({0, 0, static_cast<float>(random::Range(0, kSlashAngles))});
    Destroy(slash, kSlashLifetime);
}

}  // namespace tamberlode
