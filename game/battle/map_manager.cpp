// From input to action. The sequences that follow an action are in map_sequences.cpp.
#include "game/battle/map_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/collider.h"
#include "framework/sdk/ad_manager.h"
#include "framework/sdk/sdk_manager.h"
#include "framework/services/timer.h"
#include "framework/ui/ui_manager.h"
#include "game/battle/battle_temp_repository.h"
#include "game/battle/card_repository.h"
#include "game/battle/sounds.h"
#include "game/screens/re_life_window.h"

namespace tamberlode {
namespace {

// A step keeps _anybusy set for 0.25 + 0.15 + 0.15 = 0.55 seconds and so outlasts this. The
// cool-down alone sets the pace when a fight leaves both sides alive.
constexpr float kCoolDown = 0.5f;
constexpr float kReviveOfferDelay = 0.5f;

}  // namespace

void MapManager::Start() {
    // The board must be dealt before EndIfStranded looks for neighbours of the hero. If the bag
    // gave none, the run ends at once.
    _mapInitializer->InitializeMap(Hero);
    SDKManager::Custom("PlayerOpen", "Game");
    EndIfStranded();
}

bool MapManager::isReady() const {
    return Touchcd <= 0 && !_herobusy && !_enemybusy && !_anybusy &&
           UIManager::GetNormalUICount() == 0;
}

void MapManager::Update() {
    if (Touchcd > 0) {
        Touchcd -= clock::deltaTime();
        // The frame that uses up the cool-down still returns here, so input counts from the
        // following frame.
        return;
    }
    if (!isReady()) return;

    const std::optional<Vector2> touch = GetTouch();
    if (!touch && !KeyboardInputDetected()) return;
    // A touch takes precedence over the keys, even when it hits no card.
    Card* target = touch ? GetCardTouched(*touch) : GetCardFromKeyboardInput();
    // A refused move costs neither cool-down nor turn. Touching the hero's own card is refused
    // too, since a difference of (0, 0) is not a step.
    if (!target || !Extensions::CanMoveTo(Hero.MapPosition(), target->MapPosition)) return;

    Touchcd = kCoolDown;
    ActOn(*target);
    // Each accepted action is a turn, a fight as much as a step. It counts as soon as the action
    // has begun, while its sequence may still be playing.
    currentRun().currentTurn = SaturatingAdd(currentRun().currentTurn, 1);
    CardRepository::Instance().TurnEffect();
}

std::optional<Vector2> MapManager::GetTouch() {
    if (!input::touches().empty()) return input::touches().front().position;
    if (input::WentDown(MouseButton::Left)) return input::mousePosition();
    return std::nullopt;
}

std::optional<Vector2> MapManager::PressedStep() const {
    // The order must match Extensions::kSteps, because the index of the key picks the step: _left
    // is 2, which gives (-1, 0). If two keys go down in the same frame, the earlier in this list
    // wins.
    const std::array keys{_up, _down, _left, _right};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (input::WentDown(keys[i])) return Extensions::kSteps[i];
    }
    return std::nullopt;
}

bool MapManager::KeyboardInputDetected() const {
    return PressedStep().has_value();
}

Card* MapManager::GetCardTouched(Vector2 screenPosition) {
    const Ref<Camera> camera = Camera::main();
    const std::optional<RayHit> hit = Raycast(camera->ScreenPointToRay(screenPosition));
    const SceneObject* touched = hit ? hit->Tagged("Card") : nullptr;
    return touched ? touched->GetComponent<Card>() : nullptr;
}

Card* MapManager::GetCardFromKeyboardInput() const {
    const std::optional<Vector2> step = PressedStep();
    return step ? CardRepository::Instance().GetCardAtPoint(Hero.MapPosition() + *step) : nullptr;
}

// The kind of entity must agree with the class of the card, or the cast to a reference throws
// std::bad_cast. A card of kind None is simply stepped onto.
void MapManager::ActOn(Card& target) {
    switch (target.GetEntity()) {
        case ActiveEntity::None: StartRoutine(MoveSequence(target)); break;
        case ActiveEntity::Enemy: FightEnemy(dynamic_cast<EnemyCard&>(target)); break;
        case ActiveEntity::Chest: FightChest(dynamic_cast<ChestCard&>(target)); break;
        case ActiveEntity::Item: ConsumeItem(dynamic_cast<ItemCard&>(target)); break;
        case ActiveEntity::Weapon: GrabWeapon(dynamic_cast<WeaponCard&>(target)); break;
        case ActiveEntity::Wear: GrabWear(dynamic_cast<WearCard&>(target)); break;
        case ActiveEntity::Drop: ConsumeDrop(dynamic_cast<DropCard&>(target)); break;
        case ActiveEntity::Hero: break;
    }
}

void MapManager::FightEnemy(EnemyCard& card) {
    // Cleared below if the enemy survives, otherwise by LootSequence once the loot lies there.
    _enemybusy = true;
    Enemy& enemy = card.GetEnemy();
    _combatEngine->BattleEntities(Hero, enemy);

    if (!Hero.IsAlive()) {
        _herobusy = true;
        // A revive is offered only while ShowAdReLife is zero and a video is available. On this
        // path both busy flags stay set, so no more input is taken, and an enemy that fell in the
        // same fight leaves no loot.
        if (currentRun().ShowAdReLife > 0 || !ADManager::instance().IsRewardedVideoAvailable()) {
            StartRoutine(DeathSequence());
            return;
        }
        // The player may give up by closing the game while the offer waits.
        BattleTempRepository::Instance().CreditRun();
        // The method goes on while the timer runs, so an enemy that fell together with the hero
        // still turns into loot. Input stays blocked by _herobusy until AnswerRevive clears it.
        Timer::DelayCallBack(kReviveOfferDelay, {this, &MapManager::OfferRevive});
    }

    if (enemy.IsAlive()) {
        _enemybusy = false;
    } else {
        StartRoutine(LootSequence(card));
    }
}

void MapManager::OfferRevive(const Args&) {
    // A window opened in the frame in which the player leaves would follow them to the menu.
    if (scene::isLoadPending()) return;
    UIManager::OpenUIWindow<ReLifeWindow>().watchCallback = {this, &MapManager::AnswerRevive};
}

void MapManager::AnswerRevive(bool ok, int health) {
    if (!ok) {
        // _herobusy stays set here, which keeps input blocked through the death sequence.
        StartRoutine(DeathSequence());
        return;
    }
    Hero.Heal(health);
    // Only an accepted revive uses up the offer. The hero is healed before _herobusy is cleared,
    // so input cannot return to a fallen hero.
    ++currentRun().ShowAdReLife;
    _herobusy = false;
}

void MapManager::FightChest(ChestCard& card) {
    sounds::Play(sounds::kChest);
    StartRoutine(ChestSequence(card));
}

void MapManager::ConsumeItem(ItemCard& card) {
    // The effect is applied before the sequence starts, because MoveSequence takes the card off
    // the board and destroys it. The three methods below keep the same order.
    _combatEngine->ConsumeItem(Hero, card.GetItem());
    StartRoutine(MoveSequence(card));
}

void MapManager::GrabWeapon(WeaponCard& card) {
    _combatEngine->GrabWeapon(Hero, card.GetWeapon());
    StartRoutine(MoveSequence(card));
}

void MapManager::GrabWear(WearCard& card) {
    _combatEngine->GrabWear(Hero, card.GetWear());
    StartRoutine(MoveSequence(card));
}

void MapManager::ConsumeDrop(DropCard& card) {
    _combatEngine->ConsumeDrop(Hero, card.GetDrop());
    StartRoutine(MoveSequence(card));
}

}  // namespace tamberlode
