/*
 * Asks the platform's Java classes about the device and the application through DeviceObject.
 * Results that callers need again are kept in function-local statics, while AskDevice turns a
 * failed question into empty text.
 */
#include "framework/data/c_misc.h"

#include "engine/core/log.h"
#include "engine/services/application.h"
#include "engine/services/device_bridge.h"

namespace tamberlode {
namespace {

// Takes a plain function pointer, so the lambdas passed in cannot capture anything.
std::string AskDevice(std::string (*question)()) {
    try {
        return question();
    } catch (const Error& error) {
        log::Info(ExceptionText(error));
        return {};
    }
}

}  // namespace

const std::string& CMisc::GetDeviceId() {
    static std::string id;
    // Not guarded by AskDevice: an error reaches the caller, and id stays empty, so the next call
    // asks again.
    if (id.empty())
        id = DeviceObject{"com.pemby.tarsel.lib.DeviceUtils"}.Call("getUniqueId").text();
    return id;
}

const std::string& CMisc::GetPersistentDataPath() {
    static std::string path;
    if (path.empty()) path = application::persistentDataPath();
    // The device is asked only when the engine has no path to give.
    if (path.empty()) path = InternalGetPersistentDataPath();
    return path;
}

std::string CMisc::InternalGetPersistentDataPath() {
    return AskDevice([] {
        const Value storage =
            DeviceObject{"android.os.Environment"}.Call("getExternalStorageDirectory");
        const Value path = storage.As<DeviceObject>().Call("getAbsolutePath");
        // With storage at /sdcard and the package a.b, this gives /sdcard/Android/data/a.b/files.
        return path.isNone() ? "" : path.text() + "/Android/data/" + GetPackageName() + "/files";
    });
}

std::string CMisc::GetPackageName() {
    return AskDevice([] { return bridge::CurrentActivity().Call("getPackageName").text(); });
}

}  // namespace tamberlode
