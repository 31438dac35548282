// The built-in resources: what is packed with the program and found by path ("Sprites/chest_open").
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resource.h"

namespace tamberlode::resources {

// The bundle that holds them, in the streaming-assets folder.
constexpr std::string_view kFileName = "resources";

// The platform calls this once, before the first scene. A file that is missing or damaged is
// thrown.
void Mount(const std::string& streamingFolder);

// Null when there is none.
std::shared_ptr<Resource> Find(std::string_view path);

// Every resource directly in a folder, ordered by name.
std::vector<std::shared_ptr<Resource>> FindAll(std::string_view folder);

// Puts a resource made by code at a path, in front of any packed one.
void Add(std::string_view path, std::shared_ptr<Resource> resource);

// Null when there is none, or it is not a T.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Find(path));
}

template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& resource : FindAll(folder)) {
        if (auto typed = std::dynamic_pointer_cast<T>(resource)) found.push_back(std::move(typed));
    }
    return found;
}

}  // namespace tamberlode::resources
