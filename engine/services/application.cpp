/*
 * Holds the platform and folders that Place sets and the other services build their paths on.
 */
#include "engine/services/application.h"

#include "engine/core/files.h"
#include "engine/core/temp_folder.h"

namespace tamberlode::application {
namespace {

RuntimePlatform runningOn = RuntimePlatform::Android;
std::string assets;
std::string persistent;

std::string MakeFolder(const std::string& path) {
    files::CreateFolder(path);
    return files::FullPath(path);
}

}  // namespace

std::string version() {
    return TAMBERLODE_VERSION;
}

RuntimePlatform platform() {
    return runningOn;
}

const std::string& dataPath() {
    return assets;
}

const std::string& streamingAssetsPath() {
    return assets;
}

const std::string& persistentDataPath() {
    if (!persistent.empty()) return persistent;
    // Reached before Place, or after it was given no folder. The temporary folder is made on the
    // first such call and then shared until the process ends.
    static const TempFolder scratch;
    return scratch.path();
}

std::string temporaryCachePath() {
    return MakeFolder(persistentDataPath() + "/Cache");
}

void Place(RuntimePlatform platform, std::string assetFolder, const std::string& persistentFolder) {
    // This comes first because it can throw: an unusable folder then leaves the former platform
    // and paths in force.
    persistent = persistentFolder.empty() ? "" : MakeFolder(persistentFolder);
    files::KeepWritesInside(persistent);
    runningOn = platform;
    assets = std::move(assetFolder);
}

}  // namespace tamberlode::application
