/*
 * Files each opened window in the list for its type and takes it out again on close. In the Normal
 * list, opening hides the former last window and closing shows whichever is then last. GameUI has
 * no list, so opening and closing pass over it, while asking for its last window throws.
 */
#include "framework/ui/ui_stack_manager.h"

#include "framework/ui/ui_manager.h"

namespace tamberlode {

UIStackManager::Stack* UIStackManager::StackOf(UIType type) {
    switch (type) {
        case UIType::Normal: return &m_normalStack;
        case UIType::Fixed: return &m_fixedStack;
        case UIType::PopUp: return &m_popupStack;
        case UIType::TopBar: return &m_topBarStack;
        default: return nullptr;
    }
}

void UIStackManager::OnUIOpen(UIWindowBase& window) {
    Stack* stack = StackOf(window.m_UIType);
    if (!stack) return;
    // This must come before the append, while back() is still the window beneath.
    if (stack == &m_normalStack && !stack->empty()) stack->back()->Hide();
    stack->emplace_back(window);
}

void UIStackManager::OnUIClose(UIWindowBase& window) {
    Stack* stack = StackOf(window.m_UIType);
    // A window that is not listed ends here, so a repeated close does not show anything.
    if (!stack || std::erase(*stack, Ref<UIWindowBase>(window)) == 0) return;
    if (stack == &m_normalStack && !stack->empty()) stack->back()->Show();
}

UIWindowBase* UIStackManager::GetLastUI(UIType type) {
    const Stack* stack = StackOf(type);
    if (!stack) throw RangeError("CloseLastUIWindow does not support GameUI");
    return stack->empty() ? nullptr : stack->back().get();
}

void UIStackManager::CloseLastUIWindow(UIType type) {
    if (UIWindowBase* last = GetLastUI(type)) UIManager::CloseUIWindow(last);
}

}  // namespace tamberlode
