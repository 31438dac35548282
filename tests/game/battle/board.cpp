/*
 * Sets up a battle with predictable contents and lets tests change and read it. The constructor
 * writes the data rows, Begin starts the battle from them, and the Put helpers then swap single
 * cards on the dealt board. Changes to the rows therefore belong before Begin. Results are read
 * from the texts and floating numbers on the cards, which are looked up by cell.
 */
#include "tests/game/battle/board.h"

#include <set>

#include "engine/scene/clock.h"

namespace tamberlode {

Board::Board() {
    heroRow.health = 10;
    heroRow.attack = 3;
    heroRow.everyLevelHealth = 3;
    heroRow.everyLevelAttack = 1;
    heroRow.skill = heroRow.moveEffect = "";
    hub.ItemRepository->Items = {{.ID = "1", .name = "Penny", .value = 5, .effect = "Coin"}};
    hub.EnemyRepository->Enemies = {
        {.ID = "rat", .health = 2, .attack = 1, .everyLevelAttack = 1, .everyLevelHealth = 10}};

    wave.Item = "1,1000";
    level.CellIds = {"test"};
    // Equal ends leave nothing to chance in a coin drop.
    level.CoinRange = {7, 7};
    // The hub gets pointers to members of this fixture. Its keys must match the "test" in CellIds
    // and the 10001 that Begin passes.
    hub.levelRepository->levelCells["test"] = &wave;
    hub.levelRepository->endless_Id_Data_dict["10001"] = &level;
}

void Board::Begin() {
    BattleTempRepository::Instance().BattleStart(10001);
    scene::Load("Game");
    player.Step(0.5);
}

// The cell must hold a card already, whose position the new one takes over. The old card leaves
// the repository before the new one enters, as both belong to the same cell.
template <class Entity, class Kind, class Record>
void Board::Put(Vector2 cell, const Record& record) {
    Card& old = *At(cell);
    Kind& card = CreateCard<Kind>(manager().object());
    card.MapPosition = cell;
    card.transform().SetPosition(old.transform().position());
    std::make_shared<Entity>()->Init(record, card);
    CardRepository::Instance().RemoveCardAtPoint(cell);
    DestroyNow(old.object());
    CardRepository::Instance().AddCard(card);
}

void Board::PutEnemy(Vector2 cell, int health, int attack) {
    Put<Enemy, EnemyCard>(cell, EnemyTable_Data{.health = health, .attack = attack});
}

void Board::PutItem(Vector2 cell, const std::string& effect, int value) {
    Put<Item, ItemCard>(cell, ItemTable_Data{.value = value, .effect = effect});
}

void Board::PutWeapon(Vector2 cell, int value) {
    Put<Weapon, WeaponCard>(cell, MakeGear<WeaponTable_Data>(value));
}

void Board::PutWear(Vector2 cell, int value) {
    Put<Wear, WearCard>(cell, MakeGear<WearTable_Data>(value));
}

void Board::PutChest(Vector2 cell, const std::string& rewardType) {
    Put<Chest, ChestCard>(cell, ChestTable_Data{.RewardType = rewardType});
}

std::string Board::Shown(Vector2 cell, const std::string& textName) {
    for (const Text* text : At(cell)->object().GetComponentsInChildren<Text>()) {
        if (text->name() == textName) return text->text;
    }
    throw MissingKeyError("The card shows no " + textName);
}

std::vector<std::string> Board::NumbersOn(Vector2 cell) {
    // The cell is read once, so the search stays with a card that moves on, and it ends early when
    // the card is destroyed. The ids keep a number that lasts several frames from being listed
    // twice.
    const Ref<SceneObject> card = At(cell)->object();
    std::set<std::int64_t> seen;
    std::vector<std::string> numbers;
    for (int frame = 0; card && frame < 120; ++frame) {
        for (const DamageText* number : card->GetComponentsInChildren<DamageText>()) {
            if (seen.insert(number->id()).second) numbers.push_back(number->damageText->text);
        }
        player.Step(Driver::kFrameTime);
    }
    return numbers;
}

void Board::Play(Vector2 cell) {
    Tap(cell);
    player.WaitUntil([] { return manager().isReady(); });
}

double Board::SecondsUntil(const std::function<bool()>& condition) {
    // One frame is added: if the clock moves on by three frames, the result is four.
    const double start = clock::time() - Driver::kFrameTime;
    player.WaitUntil(condition);
    return clock::time() - start;
}

}  // namespace tamberlode
