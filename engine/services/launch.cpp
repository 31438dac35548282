/*
 * Starts the services from the player's options and the platform's host, then steps and stops
 * them.
 */
#include "engine/services/launch.h"

#include <random>

#include "engine/core/random.h"
#include "engine/services/ad_stage.h"
#include "engine/services/settings.h"

namespace tamberlode::services {
namespace {

LaunchOptions launched;

}  // namespace

void Start(const LaunchOptions& options, Host host) {
    // Settings come first, so a bad file throws before any service has changed.
    if (!options.settingsFile.empty()) settings() = Settings::Read(options.settingsFile);
    if (!options.assetFolder.empty()) host.assetFolder = options.assetFolder;
    application::Place(host.platform, std::move(host.assetFolder), options.dataFolder);
    launched = options;

    // The player's choice overrides the platform's language: "zh-CN" becomes "Chinese".
    if (!options.language.empty()) host.device.language = device::LanguageName(options.language);
    device::info() = std::move(host.device);
    // Tests whether a seed was given, not its value, so 0 is a valid seed.
    random::Seed(options.seed ? *options.seed : std::random_device()());
    http::SetBackend(std::move(host.http));
    audio::Open(host.audio);
}

const LaunchOptions& launchOptions() {
    return launched;
}

void Step() {
    http::Step();
    ad_stage::Step();
}

void Stop() {
    http::Stop();
    audio::Close();
}

}  // namespace tamberlode::services
