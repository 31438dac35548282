// How a platform starts, steps and stops the services.
//
// Until they are started the services are harmless: the persistent folder is a temporary one that
// goes with the process, no request leaves the machine, and nothing is heard.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/services/application.h"
#include "engine/services/device.h"
#include "engine/services/http_backend.h"

namespace tamberlode {

enum class LaunchMode { Release, Developing };

// What the player asked for. Whatever is empty or none is left to the platform.
struct LaunchOptions {
    std::string dataFolder;
    std::optional<std::uint64_t> seed;
    std::string language;  // a name such as "Chinese", or a locale such as "zh_CN.UTF-8" or "zh-CN"
    int width = 0;
    int height = 0;
    std::optional<LaunchMode> mode;
    std::string settingsFile;
    std::string assetFolder;  // for tests that bring a pack of their own
};

// What the platform brings.
struct Host {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::string assetFolder;  // where the packed assets lie
    DeviceInfo device;
    std::shared_ptr<HttpBackend> http;
    audio::Output audio = audio::Output::Silent;
};

namespace services {

// Reads the settings, makes the persistent folder, seeds chance and opens the sound. A bad settings
// file or an unusable folder is an Error whose message names it and can be shown as it is.
void Start(const LaunchOptions& options, Host host = {});

const LaunchOptions& launchOptions();

// For the frame loop. Stopping drops the requests under way and waits for none.
void Step();
void Stop();

}  // namespace services
}  // namespace tamberlode
