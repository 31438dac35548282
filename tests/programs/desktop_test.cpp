// The desktop's program, with the probe for a game, in a real window of a display of its own.

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "tests/support/child_process.h"

namespace tamberlode {
namespace {

using Command = std::vector<std::string>;
using testing::HasSubstr;
using testing::Not;

// Gives a test its own X server, data folder and game. The server starts with the fixture, SetUp
// waits for its number before it starts the game, and TearDown ends the game before the display it
// draws on.
class DesktopWindow : public testing::Test {
protected:
    void SetUp() override {
        // The newline ends the number, so the number is complete once it has come.
        ASSERT_TRUE(_display.WaitFor("\n"));
        // Set in this process because the game and xdotool inherit its environment. An output of
        // "7" and a newline becomes ":7".
        setenv("DISPLAY", Format(":{0}", Trim(_display.output())).c_str(), true);
        game.emplace(
            Command{PROBE_FOLDER "/probe", "--data-dir", _data.path(), "--size", "270x480"});
        ASSERT_TRUE(game->WaitFor("area 0 0 270 480")) << game->errors();
    }

    void TearDown() override {
        game.reset();
        _display.Signal(SIGTERM);
        _display.Wait();
    }

    // Works the real mouse and keys. "%1" is the game's window.
    static void Do(const std::string& actions) {
        // Split at spaces with no shell between, so a single argument cannot contain a space.
        ChildProcess tool(Split("xdotool search --name Tamberlode " + actions, ' '));
        EXPECT_EQ(tool.Wait(), 0) << tool.errors();
    }

    std::optional<ChildProcess> game;

private:
    TempFolder _data;
    // It writes its number, and nothing else, once it is ready.
    ChildProcess _display{
        {"sh", "-c", "exec Xvfb -displayfd 1 -noreset -screen 0 800x900x24 2>/dev/null"}};
};

TEST_F(DesktopWindow, AClickReachesAButtonOnceAtAnySizeAndSigtermQuitsInOrder) {
    // The middle of the button in a window of 270 by 480.
    Do("mousemove --window %1 135 440 click 1");
    ASSERT_TRUE(game->WaitFor("count 1"));
    Do("windowmove %1 0 0 windowsize %1 540 720");
    ASSERT_TRUE(game->WaitFor("area 0 0 540 720"));
    // In the resized window the first click hits the button's old place and must miss, while the
    // second hits its new one. The wheel, which is button 4 in X, comes last: once it is told,
    // both clicks have been handled.
    Do("mousemove --window %1 135 440 click 1 mousemove --window %1 270 660 click 1 click 4");
    ASSERT_TRUE(game->WaitFor("wheel 1"));

    game->Signal(SIGTERM);
    EXPECT_EQ(game->Wait(), 0) << game->errors();
    // Count 2 without count 3 shows that one of the two clicks hit. A mouse must not pass for a
    // finger, and "quitting" shows that SIGTERM went through the game's own shutdown.
    EXPECT_THAT(game->errors(), AllOf(HasSubstr("count 2"), Not(HasSubstr("count 3")),
                                      Not(HasSubstr("fingers")), HasSubstr("quitting")));
}

TEST_F(DesktopWindow, KeysFocusAndHidingArriveAndExceptionsGoToStandardError) {
    // WaitFor searches everything written so far, so an effect must be a text that no earlier step
    // could have produced. The first has its prefix because "unfocused" also contains "focused".
    const std::pair<std::string, std::string> steps[] = {
        {"windowfocus %1", "probe: focused"},
        {"keydown --window 0 F12", "fingers 6"},
        {"keyup --window 0 F12", "fingers 0"},
        {"key --window 0 q", "typed q"},
        {"key --window 0 Down", "Exception: Down is not the way"},
        {"windowunmap %1", "paused"},
        {"windowmap %1", "resumed"},
    };
    for (const auto& [actions, effect] : steps) {
        Do(actions);
        ASSERT_TRUE(game->WaitFor(effect)) << effect << "\n" << game->errors();
    }
    // Status 0 here also shows that the exception above did not end the program.
    game->Signal(SIGINT);
    EXPECT_EQ(game->Wait(), 0) << game->errors();
}

void ExpectRefusal(const Command& command, const std::string& reason) {
    ChildProcess game(command);
    const int status = game.Wait();
    // Rules out 127, for a program that was not found, and 128 plus a signal, for a crash.
    EXPECT_TRUE(status == 1 || status == 2) << reason << ": " << status;
    // One line that ends in a newline splits into the line and an empty rest, so two elements mean
    // exactly one message.
    EXPECT_THAT(Split(game.errors(), '\n'), testing::ElementsAre(HasSubstr(reason), ""));
}

TEST(DesktopStart, WhatIsWrongIsOneMessageAndAFailure) {
    const TempFolder folder;
    // Broken off after the colon, so it is not valid JSON. The last case uses the same file as if
    // it were a folder.
    files::Replace(folder / "settings.json", "{\"webService\": ");
    // The commands inherit this environment, so without this they would find a display when the
    // tests run on a desktop.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    setenv("XDG_DATA_HOME", folder.path().c_str(), true);

    const std::string game = PROBE_FOLDER "/probe";
    ExpectRefusal({game}, "no display");
    ExpectRefusal({"env", "DISPLAY=:54321", game}, "no display");
    ExpectRefusal({game, "--speed", "2"}, "--speed");
    ExpectRefusal({game, "--size", "540x0"}, "--size");
    ExpectRefusal({game, "--seed", "12a"}, "--seed");
    ExpectRefusal({game, "--mode", "easy"}, "--mode");
    // The message must be the same one line even for an empty name or one of 100,000 letters.
    const std::string languages[] = {"Klingon", "", "ChineseSimple", std::string(100'000, 'k')};
    for (const std::string& language : languages) {
        ExpectRefusal({game, "--language", language},
                      "--language: the language is English or Chinese");
    }
    ExpectRefusal({game, "--data-dir", ""}, "--data-dir");
    ExpectRefusal({game, "--settings", folder / "settings.json"}, folder / "settings.json");
    ExpectRefusal({game, "--data-dir", folder / "settings.json/data"}, "settings.json/data");
}

TEST(DesktopStart, ADamagedBundleIsNamed) {
    const TempFolder copy;
    // The program is copied too, since it looks for its assets beside itself.
    std::filesystem::copy(PROBE_FOLDER "/probe", copy / "probe");
    std::filesystem::copy(PROBE_FOLDER "/assets", copy / "assets",
                          std::filesystem::copy_options::recursive);
    for (const char* name : {"assets/AssetBundles/Android/manifest", "assets/resources"}) {
        const std::string bytes = files::Read(copy / name);
        // One byte short. The first file stays damaged in the second round, which therefore passes
        // only if assets/resources is reported ahead of the manifest.
        files::Replace(copy / name, bytes.substr(0, bytes.size() - 1));
        ExpectRefusal({copy / "probe", "--data-dir", copy.path()}, copy / name + " is damaged");
    }
}

}  // namespace
}  // namespace tamberlode
