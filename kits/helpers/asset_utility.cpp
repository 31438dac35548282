#include "kits/helpers/asset_utility.h"

#include "engine/services/application.h"

namespace tamberlode::pellor::framework {
namespace {

struct Places {
    std::string local;
    std::string streaming;
    std::string localStreaming;
};

Places AllIn(const std::string& folder) {
    return {folder, "file://" + folder, "file://" + folder};
}

Places PlacesOfThisPlatform() {
    const std::string& data = application::dataPath();
    const std::string& persistent = application::persistentDataPath();
    const std::string downloads = "file://" + persistent + "/Data/";
    switch (application::platform()) {
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::WindowsEditor: return AllIn(data + "/../../../Build/AssetBundle/");
        case RuntimePlatform::WindowsPlayer: return AllIn(data + "/../AssetBundle/");
        case RuntimePlatform::IPhonePlayer:
            return {persistent + "/Raw/", "file://" + data + "/Raw/", downloads};
        case RuntimePlatform::Android:
            return {persistent + "/Data/", "jar:file://" + data + "!/assets/Data/", downloads};
        default: return {};
    }
}

}  // namespace

std::string AssetUtility::GetAssetLocalPath() {
    return PlacesOfThisPlatform().local;
}

std::string AssetUtility::GetAssetStreamingAssetsPath() {
    return PlacesOfThisPlatform().streaming;
}

std::string AssetUtility::GetAssetLocalStreamingAssetsPath() {
    return PlacesOfThisPlatform().localStreaming;
}

}  // namespace tamberlode::pellor::framework
