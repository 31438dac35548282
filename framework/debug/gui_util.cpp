/*
 * Draws tips as stacked windows, cuts long text before editing, and scales the skin's font to the
 * screen. ShowTips queues a text and hooks DrawTips into the GUI pass for as long as the queue is
 * not empty. A window's id is the start id plus the tip's place in the queue, which is how
 * TipWindow finds its text.
 */
#include "framework/debug/gui_util.h"

#include <utility>

#include "engine/core/text.h"
#include "engine/scene/screen.h"
#include "engine/ui/gui.h"
#include "framework/app/application_manager.h"

namespace tamberlode {
namespace {

constexpr double kFontInches = 0.13;
constexpr int kTipStagger = 50;

// A tip is half as large as the screen. Each starts a little further along than the one before,
// and goes back by half the screen where it would stick out.
float TipStart(int screenLength, int index) {
    const int half = screenLength / 2;
    // On a length of 1080, half is 540: tip 0 starts at 270 and tip 5 at 520. Tip 6 would start at
    // 570 and end at 1110, so it goes back to 30. Without the test for half > 0, a length of 1
    // would loop for ever.
    float start = half * 0.5f + kTipStagger * index;
    while (half > 0 && start + half > screenLength) start -= half;
    return start;
}

Rect TipRect(int index) {
    return {TipStart(screen::width(), index), TipStart(screen::height(), index),
            static_cast<float>(screen::width() / 2), static_cast<float>(screen::height() / 2)};
}

}  // namespace

void GUIUtil::SetGUIStyle() {
    if (std::exchange(s_isInit, true)) return;
    s_fontSize = Truncate(screen::dpi() * kFontInches);
    gui::skin().fontSize = s_fontSize;
    gui::skin().scrollbarWidth = s_fontSize;
}

std::string GUIUtil::SafeTextArea(const std::string& content) {
    std::size_t end = 0;
    for (int i = 0; i < maxContent && end < content.size(); ++i) NextCharacter(content, end);
    return gui::TextArea(content.substr(0, end));
}

void GUIUtil::ShowTips(const std::string& content) {
    // Must come before the push: only the first tip subscribes, so DrawTips is hooked in once.
    if (tiplist.empty()) ApplicationManager::s_OnApplicationOnGUI += &DrawTips;
    tiplist.push_back(content);
}

void GUIUtil::DrawTips() {
    int drawn = 0;
    for (; drawn < std::ssize(tiplist); ++drawn) {
        gui::Window(tipWindowStartID + drawn, TipRect(drawn), "TipsWindow", &TipWindow);
    }
    gui::BringWindowToFront(tipWindowStartID + drawn - 1);
}

void GUIUtil::TipWindow(int windowID) {
    const int index = windowID - tipWindowStartID;
    TipsScrollPos = gui::BeginScrollView(TipsScrollPos);
    gui::Label(tiplist.at(index));
    gui::EndScrollView();
    if (!gui::Button("OK")) return;
    // Later tips move down one place, and so take over the id and position of the tip before them.
    tiplist.erase(tiplist.begin() + index);
    if (tiplist.empty()) ApplicationManager::s_OnApplicationOnGUI -= &DrawTips;
}

}  // namespace tamberlode
