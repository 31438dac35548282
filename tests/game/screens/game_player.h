// A player of the real game, who starts at its menu and watches every video to its end.
//
//     GamePlayer player({{"coins", 500}});
//     player.Use("MenuManager.ClickShop");
//     EXPECT_EQ(player.Saved("coins"), 500);
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/services/ad_stage.h"
#include "tests/support/player.h"

namespace tamberlode {

// A data folder whose save file has these members in place of a new player's. With none, it is
// empty.
struct SavedGame {
    explicit SavedGame(const Json::Map& members);

    TempFolder folder;
};

class GamePlayer : private SavedGame, public Player {
public:
    // Longer than a window takes to come or go, a hero to be paged to, and a video to be answered.
    static constexpr double kSettlingTime = 0.8;

    explicit GamePlayer(const Json::Map& saved = {}, LaunchOptions options = {});
    ~GamePlayer() override;

    // Each taps, and lets the screen settle.
    void Use(std::string_view click, const Json& argument = {});
    void Choose(std::string_view place);

    // Two taps of one finger, and then two fingers together, as fast as a hand can.
    void Hammer(std::string_view place);

    // From the menu to the first move.
    void StartRun(int level = 10001);

    // A member of the save file, as it is on the disk.
    Json Saved(std::string_view member) const;

    // The parameters of each analytics event of that name, oldest first.
    Json::List Events(std::string_view name) const;
    // For an event whose one parameter is named after it.
    std::vector<std::string> Reported(std::string_view name) const;
    std::size_t videosAskedFor() const;
};

inline void PrintTo(const Json& json, std::ostream* stream) {
    *stream << json.Dump();
}

}  // namespace tamberlode
