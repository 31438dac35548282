/*
 * Checks the path from sheet rows to the data that the game uses. Records fill themselves from a
 * row, the registry keeps tables and rows by key, and the repositories answer lookups with
 * localised or upgraded data. The tests without a Player build their rows by hand; the others
 * start one and read the game's own sheets through CardDataManager, so they also check that
 * levels, sounds and languages agree with one another.
 */
#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/services/application.h"
#include "framework/app/constants.h"
#include "framework/data/data_caches.h"
#include "framework/locale/global_localisation.h"
#include "game/battle/sounds.h"
#include "game/data/card_data_manager.h"
#include "game/data/excel_data_manager.h"
#include "game/data/item_generate.h"
#include "tests/support/player.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(SheetRecords, AreFilledFromARowAndPrintedInTheOrderOfTheirFields) {
    // The columns are deliberately out of order, and cardsPerLevel is absent until it is added
    // below: a missing column throws and isn't given a default.
    SheetRow row{{"Des", "d"},          {"ID", 7},
                 {"CellIds", "a,,b"},   {"Endless", "true"},
                 {"CoinRange", "6,12"}, {"EndlessCellIds", ""},
                 {"Name", "n"}};
    LevelEndless_Data level;
    EXPECT_THROW(level.Init(row), MissingKeyError);
    row.Add("cardsPerLevel", "40");
    level.Init(row);
    // The text follows the order of the fields and not of the row. The gap in "a,,b" is dropped.
    EXPECT_EQ(level.ToString(),
              "ID=7,CellIds=a,b,EndlessCellIds=,Endless=True,Des=d,CoinRange=6,12,Name=n,"
              "cardsPerLevel=40");
    // The projected record shares its list with the original, so a change to an element through
    // one shows in the other.
    EXPECT_EQ(&level.Project().CoinRange[0], &level.CoinRange[0]);
}

TEST(Repositories, HandOutLocalisedCopiesAndReportUnknownIds) {
    Player player({.language = "Chinese"});
    const CardDataManager& hub = CardDataManager::instance();
    // A copy, to compare with after the lookup.
    const EnemyTable_Data row = hub.EnemyRepository->Enemies[0];
    const EnemyTable_Data raised = *hub.EnemyRepository->GetRandomEnemy(row.ID, 2);
    // Level 2 adds the growth per level twice. The table's row must stay as it was, or enemies
    // would grow with each lookup.
    EXPECT_EQ(raised.health, row.health + 2 * row.everyLevelHealth);
    EXPECT_EQ(hub.EnemyRepository->Enemies[0].health, row.health);
    // U+4E00 is where the common Chinese characters begin, so a name left in Latin letters would
    // fail.
    EXPECT_GT(ToUtf16(raised.name).at(0), u'\u4e00');
    // The same method also takes a rarity in place of an id.
    EXPECT_EQ(hub.EnemyRepository->GetRandomEnemy(row.rarity, 0).rarity, row.rarity);
    EXPECT_THROW(hub.WeaponRepository->GetWeaponByRarity(-1), RangeError);

    // Each lookup finds nothing, so the chain runs to its end and the reports come in this order.
    // There are six lookups but five reports: one of the two weapon lookups stays silent.
    EXPECT_FALSE(
        hub.EnemyRepository->GetRandomEnemy("x", 0) || hub.ItemRepository->GetItemByRandom("x") ||
        hub.WeaponRepository->GetWeapon("x") || hub.WeaponRepository->GetWeaponByRarity("x") ||
        hub.WearRepository->GetWearByRarity("x") || hub.ChestRepository->GetChestByRandom("x"));
    EXPECT_THAT(player.TakeProblems(),
                ElementsAre(StartsWith("enemy:x"), StartsWith("item:x"), StartsWith("weapons:x"),
                            StartsWith("Wears:x"), StartsWith("chest:x")));
}

TEST(Repositories, AnUpgradeAddsHealthAndMovesToTheNextPrice) {
    const Player player;
    const CardDataManager& hub = CardDataManager::instance();
    // A reference into the hub's table, so the new prices take effect for the lookups below.
    HeroTable_Data& row = hub.HeroRepository->Heroes[0];
    row.upgradeCost = {30, 50};
    // Level 0 costs 30, level 1 costs 50, and -1 says that no further upgrade is for sale. Each
    // upgrade adds one health.
    for (int level = 0; const int price : {30, 50, -1}) {
        EXPECT_EQ(hub.CurrentHero().nextUpgradeCost, price);
        EXPECT_EQ(hub.CurrentHero().health, row.health + level++);
        hub.userSettingsRepository->Upgrade("0");
    }
    // Returns the table's row itself, without the upgrades that CurrentHero adds.
    EXPECT_EQ(&hub.HeroRepository->GetCurrentActiveHero(), &row);
}

TEST(Repositories, EveryLevelButTheFirstIsOpenedByTheOneBeforeIt) {
    const Player player;
    const LevelRepository& levels = *CardDataManager::instance().levelRepository;
    std::vector<std::string> opened{kFirstLevelId};
    std::vector<std::string> all;
    for (const auto& [id, level] : levels.endless_Id_Data_dict) {
        all.push_back(id);
        // Holds at each level when the rewards of the levels before it have unlocked exactly this
        // one next, in table order.
        EXPECT_EQ(opened, all);
        int expectedScore = 0;
        for (const auto& [score, reward] : levels.levelReward.at(id)) {
            // Rewards lie 200 points apart, so the total of 3800 means 19 for each level.
            EXPECT_EQ(score, expectedScore += 200);
            if (reward[0] == "unlockendless") opened.push_back(reward[1]);
        }
        EXPECT_EQ(expectedScore, 3800);
    }
}

// The packer checks the prefixes that the sheets name; these are the board's own.
TEST(Sounds, EveryPrefixThatTheBoardPlaysHasAClip) {
    const Player player;
    const auto clips = resources::LoadAll<AudioClip>("Audio");
    for (const std::string_view prefix :
         {sounds::kChest, sounds::kBottle, sounds::kCoin, sounds::kWeapon, sounds::kEquip,
          Const::CommonHintAudio}) {
        // A prefix is enough, because several clips may share one.
        EXPECT_TRUE(std::any_of(clips.begin(), clips.end(), [&](const auto& clip) {
            return clip->name.starts_with(prefix);
        })) << prefix;
    }
}

TEST(Texts, AreInJustTheLanguagesThatAPlayerMayChoose) {
    const Player player;
    // Compares the order as well as the languages.
    EXPECT_THAT(GlobalLocalisation::SupportedLanguages(),
                testing::ElementsAreArray(application::kLanguages));
}

TEST(SheetRegistry, TheFirstRowOfAnIdWinsAndAnUnknownKeyGivesNone) {
    const std::string key = "asset_ItemTable_ItemConfig";
    const auto first = std::make_shared<ItemTable>();
    const auto second = std::make_shared<ItemTable>();
    first->dataList = {{.ID = "a"}, {.ID = "a"}};
    second->dataList = {{.ID = "a"}};
    ExcelDataManager sheets;
    sheets.Init(key, first);
    sheets.Init(key, second);
    // The table registered last replaces the earlier one, but row "a" still comes from the first
    // table, and from the first of its two rows with that id.
    EXPECT_EQ(sheets.GetData(key, "").As<std::shared_ptr<ItemTable>>(), second);
    EXPECT_EQ(sheets.GetData(key, "a").As<std::shared_ptr<ItemTable_Data>>().get(),
              &first->dataList[0]);
    EXPECT_THROW(sheets.GetData(key, "b"), MissingKeyError);
    // The key names the type of table it takes, so a table of another type is refused.
    EXPECT_THROW(sheets.Init("asset_HeroTable_HeroConfig", first), CastError);
    // A key without a table gives None, whereas an unknown row in a known table throws.
    EXPECT_TRUE(sheets.GetData("asset_LevelReward_Rewards", "").isNone());
}

TEST(GeneratedItem, LoadsItsRowOrKeepsWhatItHad) {
    // Stands in for the real text: a header and one row, split by tabs and ended by CRLF.
    DataManager::textSource = [](const std::string&) {
        return std::string("ID\tItemName\tCost\r\nrope\tOld rope\t12\r\n");
    };
    itemGenerate item;
    item.LoadData("rope");
    EXPECT_THAT([&] { item.LoadData("lamp"); },
                testing::ThrowsMessage<MissingKeyError>(
                    "itemGenerate LoadData Exception Not Fond key ->lamp<-"));
    // The failed load of "lamp" must not have touched the fields filled from "rope".
    EXPECT_EQ(item.m_ItemName, "Old rope");
    EXPECT_EQ(item.m_Cost, 12);
}

}  // namespace
}  // namespace tamberlode
