/*
 * Sends events and reads the resulting files back, to check their exact text, their size and what
 * a failed write costs.
 */
#include "engine/services/analytics.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/services/application.h"
#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

std::string PathOf(const char* name) {
    return application::persistentDataPath() + "/" + name;
}

TEST(Analytics, AnEventIsOneLineWhateverItHolds) {
    analytics::SendEvent("PlayGame", {{"hero", "0"}, {"coins", 12}});
    // The line break is escaped so that the event stays on one line, and the byte ff, which is not
    // valid UTF-8, becomes the replacement character.
    analytics::SendEvent("NetInfo", {{"NetInfo", "a\nb\xff"}});
    EXPECT_EQ(files::Read(PathOf("analytics.jsonl")),
              R"({"event":"PlayGame","parameters":{"hero":"0","coins":12}})"
              "\n"
              R"({"event":"NetInfo","parameters":{"NetInfo":"a\nb�"}})"
              "\n");
}

TEST(Analytics, TheFilesStayBoundedAndKeepTheNewestEvents) {
    const std::string padding(analytics::kFileLimit / 10, 'x');
    // Each event is a little over a tenth of the limit, so 35 exceed three limits and the older
    // ones must go.
    for (int i = 0; i < 35; ++i) analytics::SendEvent("Tick", {{"n", i}, {"pad", padding}});
    // Alone three times the limit, it may neither be stored whole nor push out event 34.
    analytics::SendEvent("Flood", {{"pad", std::string(3 * analytics::kFileLimit, 'x')}});

    const std::string newest = files::Read(PathOf("analytics.jsonl"));
    EXPECT_LE(newest.size(), analytics::kFileLimit);
    EXPECT_LT(files::Read(PathOf("analytics.old.jsonl")).size(), analytics::kFileLimit * 1.2);
    EXPECT_NE(newest.find(R"("n":34)"), newest.npos);
}

TEST(Analytics, AFileThatCannotBeWrittenCostsOneWarning) {
    const LogSpy log;
    // Puts a folder where the log file belongs, so that writing the file fails.
    files::Replace(PathOf("analytics.jsonl/in the way"), "");
    analytics::SendEvent("First", {});
    analytics::SendEvent("Second", {});
    EXPECT_EQ(log.messages(LogType::Warning).size(), 1u);
}

}  // namespace
}  // namespace tamberlode
