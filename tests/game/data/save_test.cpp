/*
 * Checks how the save file is written, read back, repaired and set aside. StartWith puts a text on
 * the disk and makes the hub load it as at a start of the game; Saved forces a write and returns
 * the bytes. Comparing the two shows what a load changed. Most expectations are on exact text, so
 * the order of members is part of what is checked.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "game/data/card_data_manager.h"
#include "tests/support/player.h"

namespace tamberlode {
namespace {

using testing::HasSubstr;

constexpr char kFresh[] =
    R"({"currentHeroId":"0","coins":0,"diamends":0,"heroUpgrades":[{"HeroId":"0","upgradeLevel":0}],)"
    R"("dilaoScore":{"10001":0},"endlessLevelLock":{"10001":true},"endlessReward":{}})";

class SaveFile : public testing::Test {
protected:
    void StartWith(const std::string& contents) {
        files::Replace(path, contents);
        hub.Init();
    }

    std::string Saved() const {
        hub.userSettingsRepository->Save();
        return files::Read(path);
    }

    // Members are initialised in this order, and path asks player for its folder, so player has to
    // stay first.
    Player player;
    CardDataManager& hub = CardDataManager::instance();
    const std::string path = player.DataFile("userData.json");
};

TEST_F(SaveFile, TheFirstStartWritesTheFreshRecordAndEachStartIsCounted) {
    EXPECT_EQ(files::Read(path), kFresh);
    // Creating the player was the first start, so this one makes two.
    hub.Init();
    EXPECT_EQ(preferences::GetInt("LoginTimes"), 2);
}

TEST_F(SaveFile, ProgressComesBackByteForByte) {
    // Differs from a fresh record on purpose: negative coins, hero 3 listed before 0 and level
    // 10002 before 10001. Sorting or clamping on load would show up here.
    const std::string progress =
        R"({"currentHeroId":"3","coins":-20,"diamends":7,"heroUpgrades":[{"HeroId":"3","upgradeLevel":2},)"
        R"({"HeroId":"0","upgradeLevel":0}],"dilaoScore":{"10002":5,"10001":640},)"
        R"("endlessLevelLock":{"10002":true},"endlessReward":{"10001":[400,200]}})";
    StartWith(progress);
    EXPECT_EQ(Saved(), progress);
}

TEST_F(SaveFile, WhatCannotBeReadIsKeptUnderANameOfItsOwn) {
    // Among these are a record cut off halfway, valid JSON that isn't an object, and a number too
    // large for 32 bits. Each is replaced by a fresh record.
    const std::vector<std::string> broken{R"({"coins":900,"diam)",   "", " ", "null", "[1]",
                                          R"({"coins":99999999999})"};
    for (const std::string& contents : broken) {
        StartWith(contents);
        EXPECT_EQ(files::Read(path), kFresh);
    }
    std::vector<std::string> kept;
    for (const std::string& file : files::FilesIn(player.DataFile(""))) {
        if (file.find("userData.json.") != std::string::npos) kept.push_back(files::Read(file));
    }
    // All the texts must be there, so one backup may not overwrite another.
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(broken));
    player.TakeProblems();
}

TEST_F(SaveFile, ImpossibleEntriesAreRepairedAndTheRestIsKept) {
    // Null lists become empty, except that the upgrades get hero 0 back, and the unknown member is
    // dropped. A level of -4 becomes 0. Of entries with the same hero the first wins, so hero 2
    // keeps level 3 and not 1, and the order stays. Current hero 99 falls back to 0 without
    // costing the coins.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"coins":9,"heroUpgrades":null,"dilaoScore":null,"endlessReward":{"1":null},"new":1})",
         R"("0","coins":9,"diamends":0,"heroUpgrades":[{"HeroId":"0","upgradeLevel":0}],)"
         R"("dilaoScore":{},"endlessLevelLock":{},"endlessReward":{"1":[]}})"},
        {R"({"currentHeroId":"2","heroUpgrades":[{"HeroId":"2","upgradeLevel":3},)"
         R"({"HeroId":"0","upgradeLevel":-4},{"HeroId":"2","upgradeLevel":1}]})",
         R"("2","coins":0,"diamends":0,"heroUpgrades":[{"HeroId":"2","upgradeLevel":3},)"
         R"({"HeroId":"0","upgradeLevel":0}],)"},
        {R"({"heroUpgrades":[{"HeroId":"5","upgradeLevel":1},{"HeroId":"3","upgradeLevel":2},)"
         R"({"HeroId":"5","upgradeLevel":4},{"HeroId":"0","upgradeLevel":0},)"
         R"({"HeroId":"3","upgradeLevel":9},{"HeroId":"1","upgradeLevel":1}]})",
         R"("heroUpgrades":[{"HeroId":"5","upgradeLevel":1},{"HeroId":"3","upgradeLevel":2},)"
         R"({"HeroId":"0","upgradeLevel":0},{"HeroId":"1","upgradeLevel":1}],)"},
        {R"({"currentHeroId":"99","coins":9})", R"({"currentHeroId":"0","coins":9)"},
    };
    for (const auto& [contents, repaired] : cases) {
        StartWith(contents);
        // Repairs happen in memory; the file keeps its old text until the next save.
        EXPECT_EQ(files::Read(path), contents);
        EXPECT_THAT(Saved(), HasSubstr(repaired));
    }
}

TEST_F(SaveFile, UnlocksAndUpgradesAreSavedAtOnce) {
    UserSettingsRepository& save = *hub.userSettingsRepository;
    save.Upgrade("4");
    save.Upgrade("4");
    // Read straight from the disk without Saved, because Upgrade has to write by itself.
    EXPECT_THAT(files::Read(path), HasSubstr(R"({"HeroId":"4","upgradeLevel":2}])"));
    save.UnlockHero("4");
    // Unlocking sets the hero's entry to level 0, even one that was already at 2.
    EXPECT_THAT(files::Read(path), HasSubstr(R"({"HeroId":"4","upgradeLevel":0}])"));
    EXPECT_TRUE(save.HasHero("4"));
    EXPECT_FALSE(save.HasHero("5"));
}

}  // namespace
}  // namespace tamberlode
