// Reads JSON files into described records of kind T.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/type_of.h"

namespace tamberlode {

// The shape of a packed JSON text of records.
template <class T>
struct GameData {
    std::vector<T> gameData;

    DESCRIBE(GameData, void, gameData)
};

// The part of a repository that is the same for every kind of record.
class RepositoryFiles {
public:
    // The text of a built-in text asset; empty when there is none.
    std::string LoadDataAsJson(const std::string& fileName) const;

protected:
    // Each logs why it failed, if it did.
    static bool ReadPersistent(const std::string& fileName, TypedPointer record);
    void ReadPacked(const std::string& fileName, TypedPointer record) const;
};

template <class T>
class BaseRepository : public RepositoryFiles {
public:
    // `fileName` lies in the persistent folder and begins with "/". This never throws: a missing,
    // empty or broken file is one logged error and none.
    std::optional<T> GetPersistentData(const std::string& fileName) const {
        std::optional<T> record;
        if (!ReadPersistent(fileName, PointerTo(record))) return std::nullopt;
        return record;
    }

    // A missing or empty asset is a logged error and no records; a broken one is a ParseError.
    std::vector<T> GetGameData(const std::string& fileName) const {
        GameData<T> data;
        ReadPacked(fileName, PointerTo(data));
        return std::move(data.gameData);
    }
};

}  // namespace tamberlode
