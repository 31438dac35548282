/*
 * Checks the log file from opening to closing: the layout of entries, writes from two threads,
 * file naming, and a failure to open. Each test prepares the device or folder first and then calls
 * Log::Init, since the name and the opening are settled there. The content is read back through
 * the log's own listing and loading functions.
 */
#include "framework/debug/log_output.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/services/application.h"
#include "engine/services/device.h"
#include "framework/app/application_manager.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using namespace testing;

const std::string kRule(117, '-');

// Expects exactly one log file. The text ends with a line break, so the last element is an empty
// string that callers must count.
std::vector<std::string> LinesOfTheLog() {
    const std::vector<std::string> names = LogOutPutThread::GetLogFileNameList();
    EXPECT_THAT(names, SizeIs(1));
    return Split(LogOutPutThread::LoadLogContent(names.at(0)), '\n');
}

TEST(LogFile, FramesProblemsAndEndsWhenTheApplicationQuits) {
    Log::Init(true);
    log::Warning("careful");
    log::Write(LogType::Assert, "untrue", "at here");
    ApplicationManager::s_OnApplicationQuit();
    log::Info("too late");

    // The warning takes a single line, while the assertion is framed by rules, with a blank line
    // between message and stack. The entry written after quitting is absent.
    EXPECT_THAT(LinesOfTheLog(), ElementsAre(MatchesRegex("[-0-9]+ [:0-9]+\tcareful"), kRule,
                                             EndsWith("\tuntrue"), "", "at here", kRule, ""));
}

TEST(LogFile, NeverMixesTheEntriesOfTwoThreads) {
    constexpr int kEntries = 100;
    Log::Init(true);
    const auto write = [](const std::string& who) {
        for (int i = 0; i < kEntries; ++i) log::Write(LogType::Error, who, who);
    };
    std::thread other(write, "other");
    write("main");
    other.join();

    const std::vector<std::string> lines = LinesOfTheLog();
    // An error takes five lines: rule, message, blank, stack, rule. Two threads of 100 entries
    // give 1000 lines and the final empty one. Message and stack carry the same name, so a mixed
    // entry would show as a mismatch.
    ASSERT_THAT(lines, SizeIs(2 * kEntries * 5 + 1));
    for (std::size_t i = 1; i < lines.size(); i += 5)
        ASSERT_THAT(lines[i], EndsWith("\t" + lines[i + 2]));
}

TEST(LogFile, StaysInItsFolderWhateverTheDeviceIsCalled) {
    device::info().name = "/../../Tab";
    files::Replace(application::persistentDataPath() + "/secret.txt", "secret");
    Log::Init(true);

    // Slashes in the device name become underscores, so its dots can no longer climb out of the
    // folder.
    EXPECT_THAT(LogOutPutThread::GetLogFileNameList(),
                ElementsAre(MatchesRegex(
                    "Tamberlode_Android__\\.\\._\\.\\._Tab_[0-9]+#[0-9]+_[0-9]+_[0-9]+")));
    EXPECT_EQ(LogOutPutThread::LoadLogContent("../secret"), "");
}

TEST(LogFile, TheRunGoesOnWhenItCannotBeOpened) {
    const LogSpy spy;
    // An ordinary file in the place of the log folder makes opening fail.
    files::Replace(application::persistentDataPath() + "/Log", "not a folder");
    Log::Init(true);
    log::Error("still heard");
    EXPECT_THAT(spy.problems(),
                ElementsAre(StartsWith("LogOutPutThread Init Exception:"), "still heard"));
}

}  // namespace
}  // namespace tamberlode
