/*
 * Loads one bundle in the way of its kind and takes the result in through Receive, which sets the
 * bundle and the error together. The two background kinds keep a pending `_request` and clear it
 * as they take in its result, so Receive runs at most once for each request. Reading an asset
 * first asks for the dependencies' bundles, then for this one.
 */
#include "framework/resources/bundle.h"

#include <utility>

namespace tamberlode {
namespace {

constexpr char kAsyncFailure[] = " LoadFromFileAsync falied.";

}  // namespace

void Bundle::Load() {
    // A failed load counts as loaded as well, so it is not tried again until Unload clears the
    // flag.
    if (!std::exchange(_loaded, true)) OnLoad();
}

void Bundle::Unload() {
    _loaded = false;
    _assetBundle = nullptr;
    OnUnload();
}

std::shared_ptr<Resource> Bundle::LoadAsset(const std::string& assetName, const Type& type) {
    const auto open = OpenWithDependencies();
    return open ? open->LoadAsset(assetName, type) : nullptr;
}

std::shared_ptr<PendingLoad> Bundle::LoadAssetAsync(const std::string& assetName,
                                                    const Type& type) {
    const auto open = OpenWithDependencies();
    return open ? open->LoadAssetAsync(assetName, type) : nullptr;
}

void Bundle::OnLoad() {
    Receive(AssetBundle::LoadFromFile(path), " LoadFromFile failed.");
}

void Bundle::Receive(std::shared_ptr<AssetBundle> loaded, const std::string& failure) {
    _assetBundle = std::move(loaded);
    _error = _assetBundle ? std::nullopt : std::optional(path + failure);
}

// An object's links are followed as it is decoded, so what is still on its way is needed now.
std::shared_ptr<AssetBundle> Bundle::OpenWithDependencies() {
    for (const auto& dependency : dependencies) dependency->assetBundle();
    const auto open = assetBundle();
    // Read after assetBundle(), since that call may be the one that takes in a failed load and
    // sets the error.
    return _error ? nullptr : open;
}

bool BundleAsync::isDone() {
    if (_request && _request->isDone()) Finish();
    return !_request || error();
}

std::shared_ptr<AssetBundle> BundleAsync::assetBundle() {
    if (_request) Finish();
    return error() ? nullptr : Bundle::assetBundle();
}

void BundleAsync::Finish() {
    Receive(std::exchange(_request, nullptr)->Result<AssetBundle>(), kAsyncFailure);
}

bool BundleWWW::isDone() {
    if (_request && _request->isDone()) {
        const auto reply = std::exchange(_request, nullptr);
        Receive(reply->failed() ? nullptr : AssetBundle::LoadFromBytes(reply->body, path),
                kAsyncFailure);
    }
    return !_request || error();
}

std::shared_ptr<AssetBundle> BundleWWW::assetBundle() {
    return isDone() && !error() ? Bundle::assetBundle() : nullptr;
}

}  // namespace tamberlode
