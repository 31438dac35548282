// The identifiers, keys and addresses of the outside services. A settings file is this record as
// JSON; what it leaves out keeps the value given here, which is all that the stand-ins need.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/describe.h"

namespace tamberlode {

struct AdNetworkSettings {
    bool ready = true;
    std::string appId = "local-app";
    std::string rewardedUnitId = "local-rewarded";
    std::string bannerUnitId = "local-banner";
    std::string interstitialUnitId = "local-interstitial";

    DESCRIBE(AdNetworkSettings, void, ready, appId, rewardedUnitId, bannerUnitId,
             interstitialUnitId)
};

struct MediatedAdSettings {
    // Off unless asked for: the game pays for this service's videos even when they are skipped.
    bool ready = false;
    std::string appKey = "00000000";

    DESCRIBE(MediatedAdSettings, void, ready, appKey)
};

struct VideoAdSettings {
    bool ready = true;
    std::string gameId = "0000000";

    DESCRIBE(VideoAdSettings, void, ready, gameId)
};

struct Settings {
    // Scheme and host, with no "/" at the end. While it is empty, requests to it fail at once.
    std::string webService;
    // The seconds that a request may take in all.
    float requestTimeout = 30;
    // The bytes of a reply that a request keeps at most. A longer reply fails the request.
    std::size_t replySizeLimit = 1024 * 1024;
    std::string analyticsAppId = "00000000000000000000000000000000";
    AdNetworkSettings adNetwork;
    MediatedAdSettings mediatedAds;
    VideoAdSettings videoAds;

    // Each throws an Error that names the field; Read names the file too.
    static Settings FromJsonText(std::string_view text);
    static Settings Read(const std::string& path);

    DESCRIBE(Settings, void, webService, requestTimeout, replySizeLimit, analyticsAppId, adNetwork,
             mediatedAds, videoAds)
};

// Those in force.
Settings& settings();

}  // namespace tamberlode
