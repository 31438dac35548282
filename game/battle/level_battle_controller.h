// The bag that a run's cards are drawn from. It holds what is left of one wave; as the last card
// leaves, the next wave is poured in.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/value.h"
#include "game/battle/active_entity.h"
#include "game/data/level_sheets.h"

namespace tamberlode {

class BattleLevelInterface {
public:
    virtual ~BattleLevelInterface() = default;
    virtual void SetLevelConfig(const Value& levelData) = 0;
};

class LevelBattleController final : public BattleLevelInterface {
public:
    struct Entry {
        ActiveEntity kind = ActiveEntity::None;
        std::string id;
    };

    // Takes a `const LevelEndless_Data*`, and pours in its first wave.
    void SetLevelConfig(const Value& levelData) override;

    void LoadNormalQueue();
    void LoadEndlessQueue();
    // Pours in the next wave that has cards, if the level has one.
    void LoadLevel();
    void LoadCurrentList(ActiveEntity entity, const OrderedMap<std::string, int>& counts);

    // Any entry, taken out of the bag; of the kind None when the bag is empty.
    Entry GetRandomObject();

    const SharedList<int>& GetCoinRange() const { return levelEndless_Data.CoinRange; }

private:
    void LoadWave(const std::string& waveId);

    LevelEndless_Data levelEndless_Data;
    std::deque<std::string> normalCells;  // the waves still to come
    std::vector<Entry> currentEntity;     // the bag
};

}  // namespace tamberlode
