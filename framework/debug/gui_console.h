// Shows the main thread's newest log entries on the right half of the screen. A touch of six
// fingers or more opens it, and the next one closes it.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/rect.h"
#include "engine/core/vector.h"
#include "framework/debug/fps_counter.h"

namespace tamberlode {

class GUIConsole {
public:
    using OnUpdateCallback = Callback<void()>;
    using OnGUICallback = Callback<void()>;

    struct ConsoleMessage {
        std::string message;
        std::string stackTrace;
        LogType type;
    };

    static inline OnUpdateCallback onUpdateCallback;
    // In every GUI pass: the first while the console is shown, the second while it is hidden.
    static inline OnGUICallback onGUICallback;
    static inline OnGUICallback onGUICloseCallback;

    static inline std::unique_ptr<FPSCounter> fpsCounter;
    static inline bool showGUI = false;
    static inline std::deque<ConsoleMessage> entries;
    static inline bool scrollToBottom = true;
    // Hides an entry that repeats the message before it.
    static inline bool collapse = false;

    static void Init();
    static void HandleLog(const std::string& message, const std::string& stackTrace, LogType type);
    static void Update();
    static void OnGUI();
    static void ConsoleWindow(int windowID);

private:
    static void DrawEntries();

    // In pixels: the gap around the window, and extra width.
    static constexpr int margin = 3;
    static constexpr int offset = 0;
    static inline Rect windowRect;
    static inline Vector2 scrollPos;
    static inline bool mTouching = false;
};

}  // namespace tamberlode
