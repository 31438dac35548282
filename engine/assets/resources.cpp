/*
 * Finds built-in resources in two layers: first those added by code, then the packed bundle. The
 * pointer kept in packed() holds that bundle open, so links from other bundles can reach it too.
 */
#include "engine/assets/resources.h"

#include <map>
#include <set>

#include "engine/assets/asset_bundle.h"
#include "engine/core/files.h"

namespace tamberlode::resources {
namespace {

// The transparent std::less lets Find search by string_view without building a string.
std::map<std::string, std::shared_ptr<Resource>, std::less<>>& added() {
    static auto& byPath = *new std::map<std::string, std::shared_ptr<Resource>, std::less<>>;
    return byPath;
}

std::shared_ptr<AssetBundle>& packed() {
    static auto& bundle = *new std::shared_ptr<AssetBundle>;
    return bundle;
}

}  // namespace

void Mount(const std::string& streamingFolder) {
    const std::string path = Format("{0}/{1}", streamingFolder, kFileName);
    packed() = AssetBundle::Open(files::Read(path, AssetBundle::kLargestFile), path);
}

std::shared_ptr<Resource> Find(std::string_view path) {
    const auto found = added().find(path);
    if (found != added().end()) return found->second;
    return packed() ? packed()->LoadPath(path) : nullptr;
}

std::vector<std::shared_ptr<Resource>> FindAll(std::string_view folder) {
    const std::string prefix = std::string(folder) + "/";
    // A set, so a path in both layers comes once and the result is sorted.
    std::set<std::string> paths;
    for (const auto& [path, resource] : added()) paths.insert(path);
    if (packed()) {
        for (std::string& path : packed()->paths()) paths.insert(std::move(path));
    }
    std::vector<std::shared_ptr<Resource>> found;
    for (const std::string& path : paths) {
        // Only direct children pass: for "Sprites", the path "Sprites/ui/a" is compared with
        // "Sprites/a" and left out.
        if (path == prefix + std::string(NameInPath(path))) found.push_back(Find(path));
    }
    return found;
}

void Add(std::string_view path, std::shared_ptr<Resource> resource) {
    // A name that is already set is kept.
    if (resource->name.empty()) resource->name = NameInPath(path);
    added()[std::string(path)] = std::move(resource);
}

}  // namespace tamberlode::resources
