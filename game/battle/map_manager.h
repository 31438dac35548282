// The heart of a run: reads the player's input, applies the move rule and plays each action out.
//
// One action is played at a time. Input is dropped, not queued, during the cool-down, while a busy
// flag is set and while a normal window is open.
#pragma once

#include <optional>

#include "engine/scene/input.h"
#include "game/battle/combat_engine.h"
#include "game/battle/movement_engine.h"

namespace tamberlode {

class MapManager final : public Component {
public:
    tamberlode::Hero Hero;
    float Touchcd = 0;  // what is left of the cool-down

    // Whether the next frame would take input.
    bool isReady() const;
    // From the blow that fells the hero until a revive, and for good once the board folds.
    bool isRunEnding() const { return _herobusy || _folding; }

    // A finger counts for as long as it is down, the mouse only as it goes down.
    static std::optional<Vector2> GetTouch();
    bool KeyboardInputDetected() const;
    static Card* GetCardTouched(Vector2 screenPosition);
    Card* GetCardFromKeyboardInput() const;

    void FightEnemy(EnemyCard& card);
    void FightChest(ChestCard& card);
    void ConsumeItem(ItemCard& card);
    void GrabWeapon(WeaponCard& card);
    void GrabWear(WearCard& card);
    void ConsumeDrop(DropCard& card);

private:
    void Start() override;
    void Update() override;

    std::optional<Vector2> PressedStep() const;
    void ActOn(Card& target);
    void OfferRevive(const Args&);
    void AnswerRevive(bool ok, int health);
    void EndIfStranded();

    Routine MoveSequence(Ref<Card> card);
    Routine ChestSequence(Ref<ChestCard> card);
    Routine LootSequence(Ref<Card> card);
    Routine DeathSequence();

    Ref<MapInitializerEngine> _mapInitializer;
    Ref<CombatEngine> _combatEngine;
    Ref<MovementEngine> _movementEngine;

    Key _up = Key::Up;
    Key _down = Key::Down;
    Key _left = Key::Left;
    Key _right = Key::Right;

    bool _herobusy = false;   // the hero has fallen
    bool _enemybusy = false;  // a fight, until its loot lies there
    bool _anybusy = false;    // a step, a chest or the death sequence
    bool _folding = false;    // the death sequence has begun

    DESCRIBE(MapManager, Component, _mapInitializer, _combatEngine, _movementEngine, _up, _down,
             _left, _right, Touchcd, _herobusy, _enemybusy, _anybusy, _folding)
};

}  // namespace tamberlode
