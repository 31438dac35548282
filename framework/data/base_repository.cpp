/*
 * Fills described records from JSON text, taken either from a file in the persistent folder or
 * from a built-in text asset. Both ways decode the text and pass it to Fill, which refuses empty
 * text. ReadPersistent turns an exception into a logged error and false, while ReadPacked lets a
 * parsing error through to its caller.
 */
#include "framework/data/base_repository.h"

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/files.h"
#include "engine/core/json_mapping.h"
#include "engine/core/log.h"
#include "engine/services/application.h"
#include "framework/data/path_tool.h"
#include "framework/data/text_encoding.h"

namespace tamberlode {
namespace {

// False, with an error, for the empty text.
bool Fill(TypedPointer record, const std::string& text, const std::string& source) {
    if (text.empty()) {
        log::Error("Cannot load " + source + " data!");
        return false;
    }
    FromJson(record, Json::Parse(text));
    return true;
}

}  // namespace

std::string RepositoryFiles::LoadDataAsJson(const std::string& fileName) const {
    const auto asset = resources::Load<TextAsset>(fileName);
    return asset ? DecodeText(asset->text()) : "";
}

bool RepositoryFiles::ReadPersistent(const std::string& fileName, TypedPointer record) {
    // Built outside the try block because the error message needs it too.
    const std::string path = application::persistentDataPath() + fileName;
    try {
        PathTool::CheckStaysInFolder(fileName);
        // The name is joined to the folder as it stands: with the folder /data, save.json would
        // become /datasave.json, beside the folder and not in it.
        if (!fileName.starts_with('/')) throw FileError("The name must begin with \"/\"");
        return Fill(record, DecodeText(files::Read(path, kLargestPersistentFile)), path);
    } catch (const std::exception& exception) {
        log::Error("Exception loading " + path + " data! " + exception.what());
        return false;
    }
}

void RepositoryFiles::ReadPacked(const std::string& fileName, TypedPointer record) const {
    // The result can be dropped: on empty text Fill has logged the error and left the record as it
    // was.
    Fill(record, LoadDataAsJson(fileName), fileName);
}

}  // namespace tamberlode
