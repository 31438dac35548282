// Whatever lies at the names of the game's files, it starts, keeps what was there, and writes
// nothing outside its folder.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "framework/data/path_tool.h"
#include "game/data/texts.h"
#include "tests/support/child_process.h"
#include "tests/support/player.h"

namespace tamberlode {
namespace {

constexpr char kPrecious[] = "someone else's file";

// The kind of what is at the path itself, a link as a link; 0 for nothing.
mode_t KindAt(const std::string& path) {
    // lstat does not follow a link, and the mask drops the permission bits, so two results can be
    // compared directly.
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Puts each obstacle at all the names in a new folder, starts the game there and looks at what has
// become of them. A FIFO makes a plain open wait for a writer, and /dev/zero never comes to an
// end, so a careless read of either would hang the start.
TEST(HostileFiles, NoneHoldsUpTheStartLeadsAWriteAwayOrIsLost) {
    const TempFolder outside;
    const std::string precious = outside / "precious";
    files::Replace(precious, kPrecious);

    const std::pair<const char*, std::function<void(const std::string&)>> obstacles[] = {
        {"a FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }},
        {"a link to an endless device",
         [](const std::string& path) { ::symlink("/dev/zero", path.c_str()); }},
        {"a link to a file elsewhere",
         [&](const std::string& path) { ::symlink(precious.c_str(), path.c_str()); }},
        {"a folder", [](const std::string& path) { files::Replace(path + "/inside", "x"); }},
        {"a file too large for a save",
         [](const std::string& path) {
             // One byte over the limit, the smallest size that is too large.
             files::Replace(path, std::string(kLargestPersistentFile + 1, ' '));
         }},
    };
    const char* const names[] = {"userData.json", "userData.json~", "preferences.json",
                                 "preferences.json~", "analytics.jsonl"};
    // Alternates with the obstacles: the first, third and fifth run with no language given, the
    // second and fourth in Chinese.
    bool inChinese = false;
    for (const auto& [obstacle, make] : obstacles) {
        SCOPED_TRACE(obstacle);
        const TempFolder data;
        for (const char* name : names) make(data / name);
        // Taken before the start, to be compared with what is found aside.
        const mode_t kind = KindAt(data / "userData.json");

        InOwnProcess([&] {
            // The toast writes the home folder as "~", wherever the test's folders are.
            setenv("HOME", data.path().c_str(), true);
            Player player({.dataFolder = data.path(), .language = inChinese ? "Chinese" : ""});
            player.WaitForScene("Menu");
            player.Step(1);
            const std::string aside = data / "userData.json.unreadable";
            EXPECT_EQ(player.TextOf("ToastWindow"),
                      Localised("SaveUnreadable", "~/userData.json.unreadable"));
            player.TakeProblems();

            // The thing itself must have been moved: a link is still a link, not a copy of what it
            // points to.
            EXPECT_EQ(KindAt(aside), kind);
            EXPECT_EQ(KindAt(data / "userData.json"), S_IFREG);
            // A new save has taken its place, with no coins.
            EXPECT_EQ(Json::Parse(files::Read(data / "userData.json"))["coins"], 0);
            // The obstacles at the names ending in "~" must be gone, not merely avoided.
            EXPECT_EQ(KindAt(data / "userData.json~"), 0);
            EXPECT_EQ(KindAt(data / "preferences.json~"), 0);
        });
        // Writing through the link would have changed this file, and clearing it away by its
        // target would have lost it.
        EXPECT_EQ(files::Read(precious), kPrecious);
        inChinese = !inChinese;
    }
}

}  // namespace
}  // namespace tamberlode
