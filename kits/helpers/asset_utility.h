// Where each platform keeps its asset bundles. A platform without such a place gives the empty
// text.
#pragma once

#include <string>

namespace tamberlode::pellor::framework {

class AssetUtility {
public:
    static std::string GetAssetLocalPath();
    // These two are addresses for a web request.
    static std::string GetAssetStreamingAssetsPath();
    static std::string GetAssetLocalStreamingAssetsPath();
};

}  // namespace tamberlode::pellor::framework
