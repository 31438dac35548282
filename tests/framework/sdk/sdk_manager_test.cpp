/*
 * Checks which log entries are reported to a web server, what the analytics account is made of,
 * and how local notifications are numbered and timed. The reporting tests set an address, start
 * the network and SDK managers, log an exception and run frames until the outcome shows in the
 * log. Replies and failures are themselves logged as errors, so counting the entries shows how
 * many reports ended.
 */
#include "framework/sdk/sdk_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "engine/services/analytics.h"
#include "engine/services/application.h"
#include "engine/services/device.h"
#include "engine/services/device_bridge.h"
#include "engine/services/settings.h"
#include "framework/sdk/local_notification_manager.h"
#include "framework/services/net_manager.h"
#include "tests/support/frames.h"
#include "tests/support/log_spy.h"
#include "tests/support/loopback_server.h"

namespace tamberlode {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

void StartReportingTo(const std::string& address) {
    settings().webService = address;
    SceneObject::Create("Network").AddComponent<NetManager>();
    SDKManager::Init();
}

void LogAnException() {
    // Guard turns the exception into a log entry, so the test goes on. Its message stands for text
    // that must not leave the device.
    Guard("a test", [] { throw RangeError("private words"); });
}

TEST(SdkManager, OnlyAnExceptionReachesTheServerAndWithoutItsMessage) {
    LoopbackServer server;
    server.Answer("/Tamberlode/public/user/log", {.body = "thanks"});
    const LogSpy log;
    StartReportingTo(server.address());
    log::Warning("a warning");
    log::Error("an error");
    LogAnException();
    // The two errors are the one logged above and the server's reply; the exception is logged
    // under another type and does not count here.
    ASSERT_TRUE(RunFramesUntil([&] { return log.messages(LogType::Error).size() == 2; }));
    EXPECT_EQ(log.messages(LogType::Error).back(), "thanks");

    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_THAT(received[0].form,
                ElementsAre(Pair("trace", HasSubstr("RangeError")), Pair("type", "Exception"),
                            Pair("user", device::uniqueIdentifier()),
                            Pair("version", application::version())));
    EXPECT_THAT(received[0].body, Not(HasSubstr("private")));
}

TEST(SdkManager, AReportThatFindsNoServerIsLoggedOnceAndNotReportedInItsTurn) {
    const LogSpy log;
    StartReportingTo(DeadAddress());
    LogAnException();
    ASSERT_TRUE(RunFramesUntil([&] { return !log.messages(LogType::Error).empty(); }));

    // From here on a request fails within its frame, so a chain of them would show.
    settings().webService.clear();
    LogAnException();
    // Were the entry of a failed report reported in turn, these frames would add one after
    // another. There may be just one for each of the two exceptions.
    RunFrames(60);
    EXPECT_THAT(log.messages(LogType::Error), ElementsAre("", ""));
}

TEST(SdkManager, TheAccountIsAnonymousAndItsServerIsTheLanguageCutShort) {
    device::info().language = "SixteenCharacter";
    SDKManager::Init();
    const analytics::Session& session = analytics::session();
    EXPECT_EQ(session.channel, "Android");
    EXPECT_EQ(session.account.type, analytics::AccountType::Anonymous);
    EXPECT_EQ(session.account.level, 10);
    EXPECT_EQ(session.account.gameServer, "SixteenCharacter");

    device::info().language = "ChineseSimplified";
    SDKManager::InitTD();
    // The 16 characters above were kept whole, but the 17 of this name are cut to 15, not to 16.
    EXPECT_EQ(session.account.gameServer, "ChineseSimplifi");
}

TEST(LocalNotifications, AreNumberedFromEachCancelWithWholeMilliseconds) {
    using bridge::Notification;
    LocalNotificationManager& manager = LocalNotificationManager::instance();
    manager.AddNotification(1e30f, "cancelled");
    manager.CancelAllNotification();
    manager.AddNotification(1.5f, "first");
    // Numbers start again at 0 after the cancel, so this is 1. Its 0.9 ms are cut to 0, not
    // rounded up.
    manager.AddNotification(0.0009f, "second");
    manager.Enabled = false;
    manager.AddNotification(1, "switched off");
    EXPECT_THAT(bridge::scheduledNotifications(),
                ElementsAre(Notification{0, 1500, "first"}, Notification{1, 0, "second"}));
}

}  // namespace
}  // namespace tamberlode
