#pragma once

#include "engine/scene/template.h"
#include "framework/app/singleton.h"

namespace tamberlode {

class EffectManager final : public Singleton<EffectManager> {
public:
    std::shared_ptr<Template> SlashEffect;

    // At a place in the world, in front of the cards and turned by chance.
    void PlaySlashEffect(Vector2 effectPosition);

    DESCRIBE(EffectManager, Component, SlashEffect)
};

}  // namespace tamberlode
