// Switches the engine's logger at start-up, and writes what it says to one file for each run, in
// the folder "Log" of the persistent folder.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace tamberlode {

struct LogInfo {
    std::string m_logContent;
    std::string m_logTrack;
    LogType m_logType = LogType::Log;
};

class LogOutPutThread : public Object {
public:
    static constexpr char LogPath[] = "Log";
    static constexpr char expandName[] = "txt";

    // Opens this run's file until the application quits. A failure is logged, and there is no file.
    void Init();
    // From any thread; each entry is written whole and at once. Without a file it is dropped.
    void Log(const LogInfo& entry);
    void Close();

    void Pause() {}
    void UpLoadLogic(const std::string& /*logPath*/) {}
    void ExitLogic() {}

    // A log's name has no folder and no extension.
    static std::vector<std::string> GetLogFileNameList();
    // Empty for a log that is not there.
    static std::string LoadLogContent(const std::string& logName);
    // Separators in the name become "_", so that no name leads out of the folder.
    static std::string GetPath(const std::string& logName);

private:
    std::mutex _lock;
    std::string _openPath;
};

class Log {
public:
    static void Init(bool isOpenLog);

    static void LogCallBackThread(const std::string& message, const std::string& track,
                                  LogType type);
    static void LogCallBack(const std::string& /*message*/, const std::string& /*track*/, LogType) {
    }
};

}  // namespace tamberlode
