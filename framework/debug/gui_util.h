// Sizes the immediate-mode GUI for the screen's density, and shows tips in windows of their own.
#pragma once

#include <string>
#include <vector>

#include "engine/core/vector.h"

namespace tamberlode {

class GUIUtil {
public:
    // In pixels; the scrollbars are as thick.
    static int FontSize() { return s_fontSize; }
    static void SetFontSize(int fontSize) { s_fontSize = fontSize; }

    // Only the first call does anything.
    static void SetGUIStyle();

    // A text area for the first `maxContent` characters. Answers the text as edited.
    static std::string SafeTextArea(const std::string& content);

    // A tip stays until its button is pressed.
    static void ShowTips(const std::string& content);

    static constexpr int maxContent = 15000;
    static inline std::vector<std::string> tiplist;

private:
    static void DrawTips();
    static void TipWindow(int windowID);

    static constexpr int tipWindowStartID = 1000;
    static inline bool s_isInit = false;
    static inline int s_fontSize = 20;
    static inline Vector2 TipsScrollPos;
};

}  // namespace tamberlode
