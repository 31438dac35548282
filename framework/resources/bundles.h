// The registry of loaded bundles. A bundle is loaded with all that it depends on and counted, and
// Update unloads it once its count has fallen to zero.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/routine.h"
#include "engine/services/application.h"
#include "framework/resources/bundle.h"

namespace tamberlode {

// The name of a platform's folder of bundles; none for a platform that has no folder.
class Utility {
public:
    static std::optional<std::string> GetPlatformForAssetBundles(RuntimePlatform platform);
    static std::optional<std::string> GetPlatformName();
};

class Bundles {
public:
    // Another base path for a bundle, or none.
    using OverrideDataPathDelegate = Callback<std::optional<std::string>(const std::string& name)>;

    // The bundle that holds the asset manifest.
    static constexpr char kManifestBundle[] = "manifest";

    // In order of preference. A start-up empties it.
    static inline std::vector<std::string> activeVariants;
    // Ends with "/". Bundles below an address such as "https://..." are fetched.
    static inline std::string dataPath;
    static inline OverrideDataPathDelegate overrideBaseDownloadingURL;

    // False when the platform's own bundle gives no bundle manifest.
    static bool Initialize(const std::string& path);
    // `onComplete` gets the bundle "manifest", and is not called when anything fails.
    static Routine InitializeAsync(std::string path, Callback<void(Bundle&)> onComplete);

    // Null before a start-up. A name that would lead out of the folder is a FileError.
    static std::shared_ptr<Bundle> Load(const std::string& name);
    static std::shared_ptr<Bundle> LoadAsync(const std::string& name);
    static void Unload(Bundle& bundle) { bundle.Release(); }
    static void UnloadDependencies(Bundle& bundle);

    // What this releases in turn is unloaded by the next call.
    static void Update();

    static std::vector<std::string> GetAllDependencies(const std::string& name);
    static std::string GetDataPath(const std::string& name);
    // Of the bundles "name.variant", the one whose variant is preferred.
    static std::string RemapVariantName(const std::string& name);
};

}  // namespace tamberlode
