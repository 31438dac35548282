/*
 * Keeps the session in memory and writes events to a file as JSON lines, setting the file aside
 * when it fills.
 */
#include "engine/services/analytics.h"

#include <utility>
#include "engine/core/files.h"

#include "engine/core/log.h"
#include "engine/services/application.h"
#include "engine/services/device.h"

namespace tamberlode::analytics {
namespace {

Session current;
bool lastEventWasLost = false;

void Record(const std::string& line) {
    // An event can hold whatever a server has answered.
    if (line.size() > kFileLimit) throw RangeError("An analytics event is too large to keep");
    const std::string path = application::persistentDataPath() + "/analytics.jsonl";
    // The move follows the write, so the line that reaches the limit stays in the old file and the
    // next event begins a new one.
    if (files::Append(path, line) < kFileLimit) return;
    files::Move(path, application::persistentDataPath() + "/analytics.old.jsonl");
}

}  // namespace

void Start(std::string appId, std::string channel) {
    current = {std::move(appId), std::move(channel)};
}

std::string deviceId() {
    return device::uniqueIdentifier();
}

Account& SetAccount(std::string id) {
    // The whole account is replaced, so level, type and game server return to their defaults and
    // must be set after this call.
    return current.account = {std::move(id)};
}

const Session& session() {
    return current;
}

void SendEvent(const std::string& name, const Json::Map& parameters) {
    try {
        Record(Json(Json::Map{{"event", name}, {"parameters", parameters}}).Dump() + "\n");
        lastEventWasLost = false;
    } catch (const Error& error) {
        // Only the first failure of a run is logged; an event that is kept arms the warning again.
        if (!std::exchange(lastEventWasLost, true)) log::Warning(error.what());
    }
}

}  // namespace tamberlode::analytics
