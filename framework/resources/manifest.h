// The asset manifest tells which bundle holds the asset of a short name. Its text is one JSON
// array of entries, in which no bundle and no short name stands twice.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/describe.h"
#include "engine/core/ordered_map.h"

namespace tamberlode {

struct ABundleInfo {
    std::string assetBundleName;
    std::string assetBundleVariant;
    std::vector<std::string> assetNames;
    std::vector<std::string> addressableNames;
    std::string shortName;  // in lower case
    std::string fullName;

    DESCRIBE(ABundleInfo, void, assetBundleName, assetBundleVariant, assetNames, addressableNames,
             shortName, fullName)
};

// The two indexes are shared by all manifests. A name that they lack is a MissingKeyError.
class Manifest {
public:
    std::vector<ABundleInfo> aBundleInfos;

    // Empties the indexes.
    void Init();
    void LoadJson(std::string_view text);
    void LoadJson(std::istream& reader);

    // In any case.
    std::string FindBundleName(std::string_view shortName) const;
    // Only as it is listed.
    std::string GetFullName(const std::string& shortName) const;
    // What follows the last "/".
    static std::string GetAssetName(std::string_view path);

private:
    static inline OrderedMap<std::string, ABundleInfo> keyBundleNameInfos;
    static inline OrderedMap<std::string, ABundleInfo> keyShortNameInfos;
};

}  // namespace tamberlode
