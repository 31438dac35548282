// One counted bundle of the registry (bundles.h), in three kinds: read from a file at once, read
// from a file by the next frame, or fetched from an address. One that cannot be loaded keeps the
// reason in `error()`, and whatever is asked of it is null.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/hash.h"
#include "engine/core/type_of.h"
#include "engine/services/http.h"
#include "framework/resources/logger.h"

namespace tamberlode {

class Bundle : public Logger {
public:
    Bundle(std::string address, Hash128 hash) : path(std::move(address)), version(hash) {}
    Bundle(const Bundle&) = delete;
    virtual ~Bundle() = default;

    int references = 0;
    std::vector<std::shared_ptr<Bundle>> dependencies;
    std::string path;
    std::string name;
    Hash128 version;

    const std::optional<std::string>& error() const { return _error; }
    void SetError(std::optional<std::string> error) { _error = std::move(error); }
    virtual float progress() { return 1; }
    // Asking takes in what has arrived, so `error()` is final once this has answered true.
    virtual bool isDone() { return true; }
    virtual std::shared_ptr<AssetBundle> assetBundle() { return _assetBundle; }

    // Does nothing between one Load and the next Unload.
    void Load();
    void Unload();
    void Retain() { ++references; }
    void Release() { --references; }

    std::shared_ptr<Resource> LoadAsset(const std::string& assetName, const Type& type);
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& assetName) {
        return std::static_pointer_cast<T>(LoadAsset(assetName, TypeOf<T>()));
    }
    std::shared_ptr<PendingLoad> LoadAssetAsync(const std::string& assetName, const Type& type);

protected:
    virtual void OnLoad();
    virtual void OnUnload() {}

    // Keeps what was loaded; for nothing, the error is the path and `failure`.
    void Receive(std::shared_ptr<AssetBundle> loaded, const std::string& failure);

private:
    std::shared_ptr<AssetBundle> OpenWithDependencies();

    std::optional<std::string> _error;
    std::shared_ptr<AssetBundle> _assetBundle;
    bool _loaded = false;
};

class BundleAsync final : public Bundle {
public:
    using Bundle::Bundle;

    bool isDone() override;
    // Does not wait for the next frame.
    std::shared_ptr<AssetBundle> assetBundle() override;

private:
    void OnLoad() override { _request = AssetBundle::LoadFromFileAsync(path); }
    void OnUnload() override { _request = nullptr; }
    void Finish();

    std::shared_ptr<PendingLoad> _request;
};

class BundleWWW final : public Bundle {
public:
    using Bundle::Bundle;

    float progress() override { return _request ? _request->progress : 1; }
    bool isDone() override;
    // Null until it has arrived.
    std::shared_ptr<AssetBundle> assetBundle() override;

private:
    void OnLoad() override { _request = http::Get(path); }
    void OnUnload() override { _request = nullptr; }

    std::shared_ptr<const HttpRequest> _request;
};

}  // namespace tamberlode
