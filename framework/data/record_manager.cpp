#include "framework/data/record_manager.h"

#include "engine/core/files.h"
#include "framework/data/file_tool.h"
#include "framework/data/path_tool.h"

namespace tamberlode {
namespace {

OrderedMap<std::string, std::shared_ptr<RecordTable>> s_RecordCache;

std::string PathOf(const std::string& recordName) {
    return PathTool::GetPersistentFilePath(RecordManager::c_directoryName, recordName,
                                           RecordManager::c_expandName);
}

}  // namespace

std::shared_ptr<RecordTable> RecordManager::GetData(const std::string& RecordName) {
    if (const auto* cached = s_RecordCache.Find(RecordName)) return *cached;
    const std::string path = PathOf(RecordName);
    const std::string text =
        files::Exists(path) ? DecodeText(files::Read(path, kLargestPersistentFile)) : "";
    return s_RecordCache.Add(RecordName,
                             std::make_shared<RecordTable>(RecordTable::Analysis(text)));
}

void RecordManager::SaveData(const std::string& RecordName, const RecordTable& data) {
    files::Replace(PathOf(RecordName), RecordTable::Serialize(data));
}

std::string RecordManager::GetStringRecord(const std::string& RecordName, const std::string& key,
                                           const std::string& defaultValue) {
    return GetData(RecordName)->GetRecord(key, defaultValue);
}

int RecordManager::GetIntRecord(const std::string& RecordName, const std::string& key,
                                int defaultValue) {
    return GetData(RecordName)->GetRecord(key, defaultValue);
}

bool RecordManager::GetBoolRecord(const std::string& RecordName, const std::string& key,
                                  bool defaultValue) {
    return GetData(RecordName)->GetRecord(key, defaultValue);
}

float RecordManager::GetFloatRecord(const std::string& RecordName, const std::string& key,
                                    float defaultValue) {
    return GetData(RecordName)->GetRecord(key, defaultValue);
}

Vector2 RecordManager::GetVector2Record(const std::string& RecordName, const std::string& key,
                                        Vector2 defaultValue) {
    return GetData(RecordName)->GetRecord(key, defaultValue);
}

Vector3 RecordManager::GetVector3Record(const std::string& RecordName, const std::string& key,
                                        Vector3 defaultValue) {
    return GetData(RecordName)->GetRecord(key, defaultValue);
}

Color RecordManager::GetColorRecord(const std::string& RecordName, const std::string& key,
                                    Color defaultValue) {
    return GetData(RecordName)->GetRecord(key, defaultValue);
}

void RecordManager::CleanRecord(const std::string& recordName) {
    PathTool::CheckStaysInFolder(recordName);
    // Not read first, so that a broken record can be cleaned too.
    std::shared_ptr<RecordTable>& table = s_RecordCache[recordName];
    if (!table) table = std::make_shared<RecordTable>();
    table->clear();
    SaveData(recordName, *table);
}

void RecordManager::CleanAllRecord() {
    const std::string folder =
        PathTool::GetAbsolutePath(ResLoadLocation::Persistent, c_directoryName);
    if (files::IsFolder(folder)) FileTool::DeleteDirectory(folder);
    CleanCache();
}

void RecordManager::CleanCache() {
    s_RecordCache.clear();
}

void RecordManager::SaveField(const std::string& recordName, const std::string& key,
                              SingleField field) {
    const std::shared_ptr<RecordTable> table = GetData(recordName);
    (*table)[key] = std::move(field);
    SaveData(recordName, *table);
}

}  // namespace tamberlode
