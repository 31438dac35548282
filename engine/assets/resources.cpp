#include "engine/assets/resources.h"

#include <map>

namespace tamberlode::resources {
namespace {

std::map<std::string, std::shared_ptr<Resource>, std::less<>>& added() {
    static auto& byPath = *new std::map<std::string, std::shared_ptr<Resource>, std::less<>>;
    return byPath;
}

}  // namespace

std::shared_ptr<Resource> Find(std::string_view path) {
    const auto found = added().find(path);
    return found == added().end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Resource>> FindAll(std::string_view folder) {
    const std::string prefix = std::string(folder) + "/";
    std::vector<std::shared_ptr<Resource>> found;
    for (const auto& [path, resource] : added()) {
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) {
            found.push_back(resource);
        }
    }
    return found;
}

void Add(std::string_view path, std::shared_ptr<Resource> resource) {
    if (resource->name.empty()) resource->name = path.substr(path.rfind('/') + 1);
    added()[std::string(path)] = std::move(resource);
}

}  // namespace tamberlode::resources
