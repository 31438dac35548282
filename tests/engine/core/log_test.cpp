/*
 * Checks who hears a log entry, depending on the thread it comes from, on the switch and on
 * listeners that misbehave. LogSpy collects the entries that reach ordinary listeners, for
 * comparison with what was logged.
 */
#include <gmock/gmock.h>

#include <thread>

#include "tests/support/log_spy.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(EngineLog, OtherThreadsReachOnlyThreadedListenersAndTheSwitchSilencesAll) {
    const LogSpy spy;
    std::vector<std::string> threaded;
    log::AddThreadedListener([&](const std::string& message, const std::string&, LogType) {
        threaded.push_back(message);
    });
    log::Info("main");
    // Joining at once means the worker's entry has arrived before the checks, and the vector needs
    // no lock.
    std::thread([] { log::Info("worker"); }).join();
    log::SetEnabled(false);
    log::Info("unheard");
    EXPECT_THAT(spy.messages(LogType::Log), ElementsAre("main"));
    EXPECT_THAT(threaded, ElementsAre("main", "worker"));
}

TEST(EngineLog, AListenerThatLogsOrThrowsDisturbsNobody) {
    log::onEntry() += [](const std::string&, const std::string&, LogType) {
        // Logging from inside a listener would recurse without end if the entry were passed on to
        // listeners again.
        log::Error("echo");
        throw Error("listener");
    };
    const LogSpy spy;
    log::Error("first");
    EXPECT_THAT(spy.problems(), ElementsAre("first"));
}

TEST(EngineLog, AGuardedExceptionHasATraceWithItsPlaceButNotItsMessage) {
    const LogSpy spy;
    EXPECT_FALSE(Guard("a test", [] { throw ParseError("private"); }));
    ASSERT_THAT(spy.messages(LogType::Exception), ElementsAre("private"));
    // The trace tells the type, the place of the throw and the name given to Guard; the message
    // stays in its own field.
    EXPECT_THAT(spy.entries[0].trace,
                testing::AllOf(HasSubstr("ParseError at tests/engine/core/log_test.cpp:"),
                               HasSubstr("a test"), testing::Not(HasSubstr("private"))));
}

}  // namespace
}  // namespace tamberlode
