/*
 * Mounts the streaming assets and verifies the bundles in the current platform's own subfolder,
 * loads the first scene and runs a frame with 0 straight after, and copies log messages to
 * standard error with their traces, leaving out plain ones and warnings.
 */
#include "engine/platform/start.h"

#include <cstdio>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/platform/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/services/application.h"

namespace tamberlode {
namespace {

constexpr std::string_view kFirstScene = "Startup";

void Echo(const std::string& message, const std::string& trace, LogType type) {
    if (type == LogType::Log || type == LogType::Warning) return;
    std::fputs(Format("{0}: {1}\n{2}\n", type, message, trace).c_str(), stderr);
}

}  // namespace

void MountAssets() {
    const std::string& folder = application::streamingAssetsPath();
    resources::Mount(folder);
    VerifyBundles(Format("{0}/AssetBundles/{1}", folder, application::platform()));
}

void StartFirstScene() {
    scene::Load(kFirstScene);
    RunFrame(0);
}

void EchoProblems() {
    log::AddThreadedListener(&Echo);
}

}  // namespace tamberlode
