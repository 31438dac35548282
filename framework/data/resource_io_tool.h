// Reads and writes texts and pictures, and loads in the background. A file is replaced whole or
// not at all, and its folder is created first. Texts are written as UTF-8 without a mark.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/data/load_state.h"

namespace tamberlode {

class Texture;

class ResourceIOTool final : public Component {
public:
    // On an object of its own, which survives scene loads.
    static ResourceIOTool& GetInstance();

    // A missing file is a plain log entry and the empty text.
    static std::string ReadStringByFile(const std::string& path);
    static void WriteStringByFile(const std::string& path, std::string_view content);
    static void CreateFile(const std::string& path, std::string_view bytes);
    static void DeleteFile(const std::string& path);
    // The path's extension is ignored. The empty text when there is no such text asset.
    static std::string ReadStringByResource(const std::string& path);

    // From a PNG or a JPEG, whose own size takes the place of the given one.
    static std::shared_ptr<Texture> ReadTextureByFile(const std::string& path, int width,
                                                      int height);
    static void WriteTexture2DByFile(const std::string& path, const Texture& texture);

    // Each calls back at once and then in every frame, the last time with a state that is done.
    static void ResourceLoadAsync(std::string path, LoadCallBack callback);
    static void AssetsBundleLoadAsync(std::string path, AssetBundleLoadCallBack callback);
    static void WWWLoadAsync(std::string url, WWWLoadCallBack callback);

    // The same, run by this component.
    void MonoLoadMethod(std::string path, LoadCallBack callback);
    void MonoLoadAssetsBundleMethod(std::string path, AssetBundleLoadCallBack callback);
    void MonoLoadWWWethod(std::string url, WWWLoadCallBack callback);

private:
    // Shared by its loads of built-in resources; every other load has a state of its own.
    std::shared_ptr<LoadState> m_loadState = std::make_shared<LoadState>();

    DESCRIBE(ResourceIOTool, Component)
};

}  // namespace tamberlode
