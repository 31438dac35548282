// Starts the outside services, reports logged exceptions to the web service, and is the one way to
// send an analytics event. Nothing comes back from an event.
#pragma once

#include <string>

#include "engine/core/json.h"

namespace tamberlode {

class SDKManager {
public:
    static void Init();
    // Sets up the anonymous analytics account.
    static void InitTD();

    // An event with one parameter, named like itself.
    static void Custom(const std::string& key, const std::string& value);
    // Values are texts or integers: Custom("BattleEnd", {{"gameCoin", 12}, {"gameRewardCoin", 0}}).
    static void Custom(const std::string& name, const Json::Map& parameters);
};

}  // namespace tamberlode
