// Keeps the open windows of each type but GameUI in the order of their opening, and shows only the
// newest of the Normal ones. A window stays here until its close has ended. It stands on the object
// "UIManager".
#pragma once

#include <vector>

#include "framework/ui/ui_window_base.h"

namespace tamberlode {

class UIStackManager : public Component {
public:
    using Stack = std::vector<Ref<UIWindowBase>>;

    Stack m_normalStack;
    Stack m_fixedStack;
    Stack m_popupStack;
    Stack m_topBarStack;

    // These hide and show the window beneath without an event or a change of its status.
    void OnUIOpen(UIWindowBase& window);
    void OnUIClose(UIWindowBase& window);

    // Null when there is none. Both throw RangeError for GameUI.
    UIWindowBase* GetLastUI(UIType type);
    void CloseLastUIWindow(UIType type);

private:
    Stack* StackOf(UIType type);

    DESCRIBE(UIStackManager, Component)
};

}  // namespace tamberlode
