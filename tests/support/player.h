// Plays a pack as a person would, by what is on the screen. One to a process:
//
//     Player player({.language = "Chinese", .assetFolder = ...});
//     player.WaitForScene("Menu");
//     player.Click("Shop.Open");
//     EXPECT_EQ(player.TextOf("Wallet/Coins"), "120");
//
// Options left empty mean the game's own pack, a temporary data folder, seed 1 and English. The
// logger is switched on again after start-up, and a test fails if it leaves a problem untaken.
//
// A place is the name of an active object, or names joined by "/" of which each lies anywhere below
// the one before. Looking for what is not there throws, which fails the test.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/temp_folder.h"
#include "engine/platform/headless/driver.h"
#include "engine/platform/headless/inspection.h"

namespace tamberlode {

class Player : private TempFolder, public Driver {
public:
    static constexpr double kPatience = 10;  // in seconds

    explicit Player(LaunchOptions options = {});
    ~Player() override;

    bool Sees(std::string_view place) const;
    SceneObject& Find(std::string_view place) const;
    // Of the object, or of the first one below it that shows a text.
    std::string TextOf(std::string_view place) const;
    Rect RectOf(std::string_view place) const;

    // Real touches in the middle of the object: whatever covers it takes them instead.
    using Driver::Tap;
    void Tap(const SceneObject& object);
    void Tap(std::string_view place);
    // The button wired to "Class.Method".
    void Click(std::string_view click, const Json& argument = {});
    void Drag(Vector2 from, Vector2 to, double seconds = 0.25);

    // Each runs frames, and throws when the virtual time is up.
    void WaitUntil(const std::function<bool()>& condition, double seconds = kPatience);
    void WaitFor(std::string_view place);
    void WaitForScene(std::string_view name);

    // The errors, asserts and exceptions logged since the last call.
    std::vector<std::string> TakeProblems();

    // A path in the persistent folder.
    std::string DataFile(const std::string& name) const;
};

}  // namespace tamberlode
