/*
 * Turns a level's waves into a bag of single cards and draws from it at random. SetLevelConfig
 * queues the ids of the normal waves and fills the bag from the first that yields cards.
 * GetRandomObject takes one entry out and, when that empties the bag, has LoadLevel unpack the
 * next wave. Once the queue has run dry, an endless level queues its endless waves again and
 * again.
 */
#include "game/battle/level_battle_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/data/value_converters.h"
#include "game/data/card_data_manager.h"

namespace tamberlode {

void LevelBattleController::SetLevelConfig(const Value& levelData) {
    levelEndless_Data = *levelData.As<const LevelEndless_Data*>();
    // The queue must be filled before LoadLevel, which would otherwise find it empty and go
    // straight to the endless waves or leave the bag empty.
    LoadNormalQueue();
    LoadLevel();
}

void LevelBattleController::LoadNormalQueue() {
    for (const std::string& id : levelEndless_Data.CellIds) normalCells.push_back(id);
}

void LevelBattleController::LoadEndlessQueue() {
    for (const std::string& id : levelEndless_Data.EndlessCellIds) normalCells.push_back(id);
}

void LevelBattleController::LoadLevel() {
    // A whole round of the endless waves without a card means that none will ever come.
    bool mayRefill = levelEndless_Data.Endless;
    do {
        if (normalCells.empty() && std::exchange(mayRefill, false)) LoadEndlessQueue();
        if (normalCells.empty()) return;
        // The id leaves the queue before its wave is loaded, so a wave that fails to load does not
        // stay at the front.
        const std::string waveId = std::move(normalCells.front());
        normalCells.pop_front();
        Guard("loading a wave", [&] { LoadWave(waveId); });
    } while (currentEntity.empty());
}

void LevelBattleController::LoadWave(const std::string& waveId) {
    const LevelCell_Data& wave = *hub().levelRepository->levelCells.at(waveId);
    LoadCurrentList(ActiveEntity::Enemy, StringExtends::ToStr_IntDictionary(wave.Enemy));
    LoadCurrentList(ActiveEntity::Chest, StringExtends::ToStr_IntDictionary(wave.Chest));
    LoadCurrentList(ActiveEntity::Item, StringExtends::ToStr_IntDictionary(wave.Item));
    LoadCurrentList(ActiveEntity::Weapon, StringExtends::ToStr_IntDictionary(wave.Weapon));
    LoadCurrentList(ActiveEntity::Wear, StringExtends::ToStr_IntDictionary(wave.Wear));
}

void LevelBattleController::LoadCurrentList(ActiveEntity entity,
                                            const OrderedMap<std::string, int>& counts) {
    for (const auto& [id, count] : counts) {
        // One entry per copy makes the counts act as weights: with 3 of one id and 1 of another,
        // the first is drawn three times out of four. A count of zero or less adds nothing.
        for (int i = 0; i < count; ++i) currentEntity.push_back({entity, id});
    }
}

LevelBattleController::Entry LevelBattleController::GetRandomObject() {
    if (currentEntity.empty()) return {};
    const auto drawn =
        currentEntity.begin() + random::Range(0, static_cast<int>(currentEntity.size()));
    // A copy, because the erase below invalidates the iterator and LoadLevel may reallocate the
    // vector.
    const Entry entry = *drawn;
    log::Info(Format("{0}-{1}", entry.kind, entry.id));
    currentEntity.erase(drawn);
    if (currentEntity.empty()) {
        LoadLevel();
        log::Error("Use Next Wave");
    }
    return entry;
}

}  // namespace tamberlode
