#include "framework/data/resource_io_tool.h"

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "framework/data/file_tool.h"
#include "framework/data/path_tool.h"

namespace tamberlode {
namespace {

template <class Request, class Listener>
Routine Report(std::shared_ptr<Request> request, Listener listener,
               std::shared_ptr<LoadState> state = std::make_shared<LoadState>()) {
    while (true) {
        state->UpdateProgress(*request);
        // Read first: the listener may start a load that shares the state.
        const bool isDone = state->isDone;
        listener(*state, *request);
        if (isDone) co_return;
        co_await NextFrame{};
    }
}

template <class T>
auto WithResult(Callback<void(const LoadState&, const std::shared_ptr<T>&)> callback) {
    return [callback](const LoadState& state, PendingLoad& load) {
        callback(state, state.isDone ? load.Result<T>() : nullptr);
    };
}

}  // namespace

ResourceIOTool& ResourceIOTool::GetInstance() {
    static Ref<ResourceIOTool> instance;
    if (!instance) {
        SceneObject& object = SceneObject::Create("ResourceIO");
        object.KeepAcrossScenes();
        instance = object.AddComponent<ResourceIOTool>();
    }
    return *instance;
}

std::string ResourceIOTool::ReadStringByFile(const std::string& path) {
    if (files::Exists(path)) return DecodeText(files::Read(path, kLargestPersistentFile));
    log::Info("path dont exists ! : " + path);
    return {};
}

void ResourceIOTool::WriteStringByFile(const std::string& path, std::string_view content) {
    CreateFile(path, content);
}

void ResourceIOTool::CreateFile(const std::string& path, std::string_view bytes) {
    files::Replace(path, bytes);
}

void ResourceIOTool::DeleteFile(const std::string& path) {
    if (files::Exists(path)) return files::Remove(path);
    log::Info("File:[" + path + "] dont exists");
}

std::string ResourceIOTool::ReadStringByResource(const std::string& path) {
    const auto asset = resources::Load<TextAsset>(FileTool::RemoveExpandName(path));
    return asset ? DecodeText(asset->text()) : "";
}

std::shared_ptr<Texture> ResourceIOTool::ReadTextureByFile(const std::string& path, int, int) {
    return Texture::Create(Bitmap::Decode(files::Read(path)));
}

void ResourceIOTool::WriteTexture2DByFile(const std::string& path, const Texture& texture) {
    CreateFile(path, texture.GetPixels().EncodePng());
}

void ResourceIOTool::ResourceLoadAsync(std::string path, LoadCallBack callback) {
    GetInstance().MonoLoadMethod(std::move(path), std::move(callback));
}

void ResourceIOTool::AssetsBundleLoadAsync(std::string path, AssetBundleLoadCallBack callback) {
    GetInstance().MonoLoadAssetsBundleMethod(std::move(path), std::move(callback));
}

void ResourceIOTool::WWWLoadAsync(std::string url, WWWLoadCallBack callback) {
    GetInstance().MonoLoadWWWethod(std::move(url), std::move(callback));
}

void ResourceIOTool::MonoLoadMethod(std::string path, LoadCallBack callback) {
    const auto request = PendingLoad::Start([path] { return resources::Find(path); });
    StartRoutine(Report(request, WithResult<Resource>(std::move(callback)), m_loadState));
}

void ResourceIOTool::MonoLoadAssetsBundleMethod(std::string path,
                                                AssetBundleLoadCallBack callback) {
    StartRoutine(Report(AssetBundle::LoadFromFileAsync(std::move(path)),
                        WithResult<AssetBundle>(std::move(callback))));
}

void ResourceIOTool::MonoLoadWWWethod(std::string url, WWWLoadCallBack callback) {
    StartRoutine(Report(http::Get(url), std::move(callback)));
}

}  // namespace tamberlode
