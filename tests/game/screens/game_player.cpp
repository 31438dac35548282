/*
 * Starts the real game on a prepared save file and drives it through its menus for the screen
 * tests. SavedGame writes the file, the Player base launches the game on that folder, and the
 * constructor waits for the menu. The input methods end with a pause in which windows and videos
 * settle, so a test can check the screen straight after them. Results are read back from the save
 * file and the analytics log on the disk.
 */
#include "tests/game/screens/game_player.h"

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace tamberlode {
namespace {

constexpr char kSaveFile[] = "userData.json";
constexpr double kDealingTime = 3;

LaunchOptions In(const std::string& folder, LaunchOptions options) {
    // A folder named by the caller wins, and then the prepared save isn't the one in use.
    if (options.dataFolder.empty()) options.dataFolder = folder;
    return options;
}

}  // namespace

SavedGame::SavedGame(const Json::Map& members) {
    // Without a file the game starts as for a new player.
    if (members.empty()) return;
    Json save = Json::Parse(R"({
        "currentHeroId": "0", "coins": 0, "diamends": 0,
        "heroUpgrades": [{"HeroId": "0", "upgradeLevel": 0}],
        "dilaoScore": {}, "endlessLevelLock": {"10001": true}, "endlessReward": {}})");
    // Replaces whole members: a given heroUpgrades list takes the place of the default one and
    // isn't merged with it.
    for (const auto& [name, value] : members) save.map()[name] = value;
    files::Replace(folder / kSaveFile, save.Dump());
}

GamePlayer::GamePlayer(const Json::Map& saved, LaunchOptions options)
    : SavedGame(saved), Player(In(folder.path(), std::move(options))) {
    ad_stage::SetScript(VideoScript::Finished);
    WaitForScene("Menu");
    Step(kSettlingTime);
}

GamePlayer::~GamePlayer() {
    // The level's bag announces each refill as an error.
    EXPECT_THAT(TakeProblems(), testing::Each(testing::StartsWith("Use Next Wave")));
}

void GamePlayer::Use(std::string_view click, const Json& argument) {
    Click(click, argument);
    Step(kSettlingTime);
}

void GamePlayer::Choose(std::string_view place) {
    Tap(place);
    Step(kSettlingTime);
}

void GamePlayer::Hammer(std::string_view place) {
    // Worked out once, so later taps land on the same point even if the first one closes the
    // window.
    const Vector2 point = RectOf(place).center();
    Tap(point);
    Tap(point);
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Touch(1, phase, point);
        Touch(2, phase, point + Vector2{4, 0});
        Step(kFrameTime);
    }
    Step(kSettlingTime);
}

void GamePlayer::StartRun(int level) {
    Use("MenuManager.OpenSelectLevelWindow");
    // Not Use, because the click leads to another scene and the wait for that follows.
    Click("SelectLevelWindow.ClickLevel", level);
    WaitForScene("Game");
    Step(kDealingTime);
}

Json GamePlayer::Saved(std::string_view member) const {
    // Read anew on each call, so progress that the game hasn't saved yet doesn't appear.
    return Json::Parse(files::Read(DataFile(kSaveFile)))[member];
}

Json::List GamePlayer::Events(std::string_view name) const {
    Json::List events;
    for (const std::string& line : Split(files::Read(DataFile("analytics.jsonl")), '\n')) {
        // The text after the last line break is empty and isn't JSON.
        if (line.empty()) continue;
        const Json entry = Json::Parse(line);
        if (entry["event"].text() == name) events.push_back(entry["parameters"]);
    }
    return events;
}

std::vector<std::string> GamePlayer::Reported(std::string_view name) const {
    std::vector<std::string> values;
    for (const Json& parameters : Events(name)) values.push_back(parameters[name].text());
    return values;
}

std::size_t GamePlayer::videosAskedFor() const {
    // Videos are logged under three event names, and the odd capitals matter because names are
    // compared exactly.
    return Events("ClickGoogleShowADVideo").size() + Events("ClickISShowADVideo").size() +
           Events("CLickShowADVideo").size();
}

}  // namespace tamberlode
