// The analytics service's stand-in. Each event is one line of "analytics.jsonl" in the persistent
// folder: {"event": NAME, "parameters": {...}}. A full file is set aside in place of the last full
// one, so the two stay near twice the limit at most. Sending never throws.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/json.h"

namespace tamberlode::analytics {

constexpr std::size_t kFileLimit = 256 * 1024;

enum class AccountType { Unknown, Anonymous };

struct Account {
    std::string id;
    AccountType type = AccountType::Unknown;
    int level = 0;
    std::string gameServer;
};

struct Session {
    std::string appId;
    std::string channel;
    Account account;
};

void Start(std::string appId, std::string channel);
std::string deviceId();
Account& SetAccount(std::string id);
const Session& session();

void SendEvent(const std::string& name, const Json::Map& parameters);

}  // namespace tamberlode::analytics
