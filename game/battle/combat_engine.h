// What the hero's action does to the hero, the card and the run. The board plays it out afterwards.
#pragma once

#include "engine/scene/component.h"
#include "game/battle/entities/enemy.h"
#include "game/battle/entities/hero.h"
#include "game/battle/entities/things.h"

namespace tamberlode {

class SkillEngine final : public Component {
    DESCRIBE(SkillEngine, Component)
};

class CombatEngine final : public Component {
public:
    // One exchange. Heals come before the blow back, which even a killed enemy strikes.
    void BattleEntities(Hero& hero, Enemy& enemy);

    void ConsumeItem(Hero& hero, const Item& item);
    void ConsumeDrop(Hero& hero, const Drop& drop);
    // What is no better than the held one replaces it too, and pays its value in coins.
    void GrabWeapon(Hero& hero, const Weapon& weapon);
    void GrabWear(Hero& hero, const Wear& wear);

private:
    Ref<SkillEngine> _skillEngine;

    DESCRIBE(CombatEngine, Component, _skillEngine)
};

}  // namespace tamberlode
