// The one door to the assets in bundles: sheets, templates and sprites by their short names.
//
//     const auto card = ResourcesManager::Load<Template>("HeroCard")->As<Template>();
//
// The first load of a name that the manifest lacks is a MissingKeyError; any other failure gives a
// handle without an asset. Released handles are swept only while a scene carries this component.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "framework/resources/asset.h"

namespace tamberlode {

class ResourcesManager final : public Component {
public:
    // Reads the two manifests. It gives true or throws.
    static bool Initialize();
    // `onComplete` is not called when the start-up fails.
    void InitializeBundleAsync(Callback<void()> onComplete);

    static std::shared_ptr<Asset> Load(std::string_view name, const Type& type);
    static std::shared_ptr<Asset> LoadAsync(std::string_view name, const Type& type);
    // T must be registered.
    template <class T>
    static std::shared_ptr<Asset> Load(std::string_view name) {
        return Load(name, RegisteredType(typeid(T)));
    }
    template <class T>
    static std::shared_ptr<Asset> LoadAsync(std::string_view name) {
        return LoadAsync(name, RegisteredType(typeid(T)));
    }
    static void Unload(Asset& asset) { asset.Release(); }

    static std::string GetBundleName(std::string_view name);
    static std::string FindAssetName(std::string_view name) { return GetBundleName(name); }
    // What follows the last "/".
    static std::string GetAssetName(std::string_view path);

private:
    static const Type& RegisteredType(const std::type_info& info);

    void Update() override;
    Routine CleanUp();

    // The clean-up that the sweep last started.
    RoutineHandle gc;

    DESCRIBE(ResourcesManager, Component)
};

}  // namespace tamberlode
