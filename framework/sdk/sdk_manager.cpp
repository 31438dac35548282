/*
 * Brings up analytics, its account and the ads in that order, then attaches ReportException to the
 * log. From there on a logged exception becomes a form in NetManager's queue, and LogReply logs
 * the server's reply. Both forms of Custom end in one analytics event.
 */
#include "framework/sdk/sdk_manager.h"

#include "engine/core/log.h"
#include "engine/services/analytics.h"
#include "engine/services/application.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "framework/sdk/ad_manager.h"
#include "framework/services/net_manager.h"

namespace tamberlode {
namespace {

constexpr char kReportPath[] = "/Tamberlode/public/user/log";
constexpr int kAccountLevel = 10;
constexpr std::size_t kLongestWholeServerName = 16;
constexpr std::size_t kCutServerName = 15;

// The name sent is the device's language, measured in UTF-16 units: 16 units stay whole, while 17
// are cut to 15.
std::string GameServerName() {
    std::u16string name = ToUtf16(device::info().language);
    if (name.size() > kLongestWholeServerName) name.resize(kCutServerName);
    return FromUtf16(name);
}

// As an error, which is not reported in its turn.
void LogReply(const RequestInfo& reply) {
    log::Error(reply.requsetStr.value_or(""));
}

void ReportException(const std::string& /*message*/, const std::string& trace, LogType type) {
    // LogReply logs as an error, so this test also keeps a reply from causing the next report
    // without end.
    if (type != LogType::Exception) return;
    NetManager::Post(settings().webService + kReportPath,
                     {{"type", EnumName(type)},
                      {"trace", trace},
                      {"user", device::uniqueIdentifier()},
                      {"version", application::version()}},
                     &LogReply);
}

}  // namespace

void SDKManager::Init() {
    log::Info("Starting the outside services");
    analytics::Start(settings().analyticsAppId, EnumName(application::platform()));
    log::Info("Analytics has started");
    InitTD();
    ADManager::instance().Init();
    // Attached last, so what is logged during the steps above is not reported.
    log::onEntry() += &ReportException;
}

void SDKManager::InitTD() {
    analytics::Account& account = analytics::SetAccount(analytics::deviceId());
    account.type = analytics::AccountType::Anonymous;
    account.level = kAccountLevel;
    account.gameServer = GameServerName();
}

void SDKManager::Custom(const std::string& key, const std::string& value) {
    // The explicit map selects the other overload: Custom("shop", "open") sends the event shop
    // with shop = open.
    Custom(key, Json::Map{{key, value}});
}

void SDKManager::Custom(const std::string& name, const Json::Map& parameters) {
    analytics::SendEvent(name, parameters);
}

}  // namespace tamberlode
