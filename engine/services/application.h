// What the application is and where its files lie. No path ends with "/".
#pragma once

#include <string>
#include <string_view>

#include "engine/core/describe.h"

namespace tamberlode {

// The Linux desktop stands in for the phone, and reports Android.
enum class RuntimePlatform {
    OSXEditor,
    OSXPlayer,
    WindowsPlayer,
    WindowsEditor,
    IPhonePlayer,
    Android,
    LinuxPlayer,
    WebGL,
    tvOS,
};
DESCRIBE_ENUM(RuntimePlatform, OSXEditor, OSXPlayer, WindowsPlayer, WindowsEditor, IPhonePlayer,
              Android, LinuxPlayer, WebGL, tvOS)

namespace application {

inline constexpr char kProductName[] = "Tamberlode";
inline constexpr char kIdentifier[] = "game.tamberlode";
// Built from source and run in place, not installed by a store.
inline constexpr char kInstallMode[] = "DeveloperBuild";
// Those that the game is written in, named as device::LanguageName names them.
inline constexpr std::string_view kLanguages[] = {"English", "Chinese"};

std::string version();
RuntimePlatform platform();

// What came with the program, and is only read. Both are the folder of the packed assets.
const std::string& dataPath();
const std::string& streamingAssetsPath();

// Each exists by the time that it is named.
const std::string& persistentDataPath();
std::string temporaryCachePath();

// For services::Start. An empty persistent folder stands for a temporary one.
void Place(RuntimePlatform platform, std::string assetFolder, const std::string& persistentFolder);

}  // namespace application
}  // namespace tamberlode
