/*
 * Keeps callbacks by event in two tables, one for all windows and one by window name, and calls
 * those that match a dispatched event. Registering adds to the combined callback of an event, and
 * Dispatch runs each table's callback under its own guard.
 */
#include "framework/ui/ui_system_event.h"

#include "engine/core/log.h"
#include "framework/ui/ui_window_base.h"

namespace tamberlode {

void UISystemEvent::RegisterAllUIEvent(UIEvent event, const UICallBack& callback) {
    s_allUIEvents[event] += callback;
}

void UISystemEvent::RemoveAllUIEvent(UIEvent event, const UICallBack& callback) {
    // The entry outlives its last callback, so this catches only events that were never
    // registered.
    if (!s_allUIEvents.contains(event)) {
        log::Error("RemoveAllUIEvent don't exits: " + EnumName(event));
        return;
    }
    s_allUIEvents[event] -= callback;
}

void UISystemEvent::RegisterEvent(const std::string& name, UIEvent event,
                                  const UICallBack& callback) {
    s_singleUIEvents[name][event] += callback;
}

void UISystemEvent::Dispatch(UIWindowBase* window, UIEvent event, const Args& args) {
    if (!window) {
        log::Error("Dispatch l_UI is null!");
        return;
    }
    const auto tell = [&](const Listeners& listeners) {
        const auto found = listeners.find(event);
        if (found == listeners.end()) return;
        GuardAsError("UISystemEvent Dispatch error:", [&] { found->second(*window, args); });
    };
    tell(s_allUIEvents);
    // The name is checked first because operator[] would add an empty table for each window name
    // dispatched.
    if (s_singleUIEvents.contains(window->name())) tell(s_singleUIEvents[window->name()]);
}

}  // namespace tamberlode
