// The sheets of waves, levels and score rewards.
#pragma once

#include "game/data/shared_list.h"
#include "game/data/sheet_record.h"

namespace tamberlode {

// One wave. Each kind of card lists pairs of an id and a count: "Slime,2;Bat,1".
struct LevelCell_Data : SheetRecord<LevelCell_Data, 73, 9> {
    std::string ID;
    std::string name;  // unused
    std::string Item;
    std::string Chest;
    std::string Weapon;
    std::string Wear;
    std::string Enemy;
    int Level = 0;  // unused
    int Count = 0;  // unused

    DESCRIBE(LevelCell_Data, void, ID, name, Item, Chest, Weapon, Wear, Enemy, Level, Count)
};

// What all kinds of level have alike.
struct LevelWaves {
    std::string ID;
    SharedList<std::string> CellIds;         // the waves, in order
    SharedList<std::string> EndlessCellIds;  // the waves that then repeat, if `Endless`
    bool Endless = false;

    DESCRIBE(LevelWaves, void, ID, CellIds, EndlessCellIds, Endless)
};

// Every run plays a level of this kind.
struct LevelEndless_Data : LevelWaves, SheetRecord<LevelEndless_Data, 8, 8> {
    std::string Des;            // a text key
    SharedList<int> CoinRange;  // a coin drop is from the first, up to but not the second
    std::string Name;           // a text key
    int cardsPerLevel = 0;      // enemies gain a level with every so many cards dealt

    DESCRIBE(LevelEndless_Data, LevelWaves, Des, CoinRange, Name, cardsPerLevel)
};

// The game loads neither of these two.
struct LevelNormal_Data : LevelWaves, SheetRecord<LevelNormal_Data, 4, 6> {
    std::string name;
    std::string Des;

    DESCRIBE(LevelNormal_Data, LevelWaves, name, Des)
};

struct LevelDaily_Data : LevelWaves, SheetRecord<LevelDaily_Data, 6, 6> {
    std::string name;
    std::string Des;

    DESCRIBE(LevelDaily_Data, LevelWaves, name, Des)
};

// A kind and its value: "coin" or "diamond" with an amount, or "unlockendless" with a level's id.
using ScoreReward = SharedList<std::string>;

struct LevelReward_Data : SheetRecord<LevelReward_Data, 8, 20> {
    std::string ID;  // the level's
    ScoreReward score200, score400, score600, score800, score1000;
    ScoreReward score1200, score1400, score1600, score1800, score2000;
    ScoreReward score2200, score2400, score2600, score2800, score3000;
    ScoreReward score3200, score3400, score3600, score3800;

    DESCRIBE(LevelReward_Data, void, ID, score200, score400, score600, score800, score1000,
             score1200, score1400, score1600, score1800, score2000, score2200, score2400, score2600,
             score2800, score3000, score3200, score3400, score3600, score3800)
};

// clang-format off
struct LevelCell : BaseSheet<LevelCell_Data> { DESCRIBE(LevelCell, BaseSheet) };
struct LevelEndless : BaseSheet<LevelEndless_Data> { DESCRIBE(LevelEndless, BaseSheet) };
struct LevelNormal : BaseSheet<LevelNormal_Data> { DESCRIBE(LevelNormal, BaseSheet) };
struct LevelDaily : BaseSheet<LevelDaily_Data> { DESCRIBE(LevelDaily, BaseSheet) };
struct LevelReward : BaseSheet<LevelReward_Data> { DESCRIBE(LevelReward, BaseSheet) };
// clang-format on

}  // namespace tamberlode
