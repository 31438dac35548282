#include "framework/debug/gui_console.h"

#include "engine/core/text.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/ui/gui.h"
#include "framework/app/application_manager.h"
#include "framework/debug/gui_util.h"

namespace tamberlode {
namespace {

constexpr std::size_t kMostEntries = 1000;
constexpr int kFingersToToggle = 6;
constexpr int kWindowId = 100;
// Beyond the end of any list, however tall its entries; the scroll view stops at the end.
constexpr Vector2 kBottom{0, std::numeric_limits<float>::max()};

int FingersDown() {
    const auto touches = input::touches();
    return std::count_if(touches.begin(), touches.end(), [](const Touch& touch) {
        return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    });
}

void DrawEntry(const GUIConsole::ConsoleMessage& entry) {
    switch (entry.type) {
        case LogType::Error: return gui::Label(entry.message, colors::kRed);
        case LogType::Exception:
            return gui::Label(entry.message + " || " + entry.stackTrace, colors::kRed);
        case LogType::Warning: return gui::Label(entry.message, colors::kYellow);
        default: return gui::Label(entry.message);
    }
}

}  // namespace

void GUIConsole::Init() {
    fpsCounter = std::make_unique<FPSCounter>();
    fpsCounter->Init();
    ApplicationManager::s_OnApplicationUpdate += &Update;
    ApplicationManager::s_OnApplicationOnGUI += &OnGUI;
    log::onEntry() += &HandleLog;
}

void GUIConsole::HandleLog(const std::string& message, const std::string& stackTrace,
                           LogType type) {
    entries.push_back({message, stackTrace, type});
    if (entries.size() > kMostEntries) entries.pop_front();
}

void GUIConsole::Update() {
    const int fingers = FingersDown();
    if (!mTouching && fingers >= kFingersToToggle) {
        mTouching = true;
        showGUI = !showGUI;
    } else if (fingers == 0) {
        mTouching = false;
    }
    onUpdateCallback();
}

void GUIConsole::OnGUI() {
    if (!showGUI) {
        onGUICloseCallback();
        return;
    }
    GUIUtil::SetGUIStyle();
    onGUICallback();
    const Vector2 size = screen::size();
    windowRect = {size.x / 2 + margin, margin, size.x / 2 - 2 * margin + offset,
                  size.y - 2 * margin};
    gui::Window(kWindowId, windowRect, "Console", &ConsoleWindow);
}

void GUIConsole::ConsoleWindow(int /*windowID*/) {
    const Vector2 scrolled = gui::BeginScrollView(scrollToBottom ? kBottom : scrollPos);
    if (!scrollToBottom) scrollPos = scrolled;
    DrawEntries();
    gui::EndScrollView();

    if (gui::Button("Clear")) entries.clear();
    if (gui::Button("Collapse:" + ToText(collapse))) collapse = !collapse;
    if (gui::Button("Bottom:" + ToText(scrollToBottom))) scrollToBottom = !scrollToBottom;
}

void GUIConsole::DrawEntries() {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (collapse && i > 0 && entries[i].message == entries[i - 1].message) continue;
        DrawEntry(entries[i]);
    }
}

}  // namespace tamberlode
