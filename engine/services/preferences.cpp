/*
 * Holds the preferences as one JSON map in memory and writes the whole map to disk at each change.
 * Getters and setters both fetch it through store(), which loads the file only when its path is
 * new, so an ordinary read is a lookup in the map.
 */
#include "engine/services/preferences.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/services/application.h"

namespace tamberlode::preferences {
namespace {

// The game keeps a counter here.
constexpr std::size_t kLargestFile = std::size_t{1} << 20;

struct Store {
    std::string path;
    Json values;
};

Json Load(const std::string& path) {
    try {
        if (files::Exists(path)) return Json::Parse(files::Read(path, kLargestFile)).map();
    } catch (const Error& error) {
        log::Warning(Format("The preferences in {0} start afresh: {1}", path, error.what()));
    }
    return Json::Map();
}

Store& store() {
    static Store current;
    const std::string path = application::persistentDataPath() + "/preferences.json";
    // The remembered path starts empty and so differs at the first call, which loads the file. A
    // later change of folder loads the file there in the same way.
    if (current.path != path) current = {path, Load(path)};
    return current;
}

void Set(const std::string& key, Json value) {
    Store& current = store();
    current.values.map()[key] = std::move(value);
    try {
        // The map changes before the write, so after a failed write the getters still give the new
        // value, and the next Set tries to write it again.
        files::Replace(current.path, current.values.Dump());
    } catch (const FileError& error) {
        log::Warning(error.what());
    }
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
    const Json& value = store().values[key];
    return value.isInteger() ? Saturate(value.integer()) : fallback;
}

std::string GetText(const std::string& key, const std::string& fallback) {
    const Json& value = store().values[key];
    return value.isText() ? value.text() : fallback;
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetText(const std::string& key, const std::string& value) {
    Set(key, value);
}

}  // namespace tamberlode::preferences
