// Announces each step of a window's life: first to those who listen to every window, then to those
// who listen to windows of its name. What a listener throws is logged, and ends only its own group.
#pragma once

#include <map>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/value.h"

namespace tamberlode {

class UIWindowBase;

enum class UIEvent {
    OnOpen,
    OnClose,
    OnHide,
    OnShow,
    OnInit,
    OnDestroy,
    OnRefresh,
    OnStartEnterAnim,
    OnCompleteEnterAnim,
    OnStartExitAnim,
    OnCompleteExitAnim,
};
DESCRIBE_ENUM(UIEvent, OnOpen, OnClose, OnHide, OnShow, OnInit, OnDestroy, OnRefresh,
              OnStartEnterAnim, OnCompleteEnterAnim, OnStartExitAnim, OnCompleteExitAnim)

using UICallBack = Callback<void(UIWindowBase& window, const Args& objs)>;
// What a window calls when its animation has ended, with the callback and arguments it was given.
using UIAnimCallBack =
    Callback<void(UIWindowBase& window, const UICallBack& callback, const Args& objs)>;

class UISystemEvent {
public:
    static void RegisterAllUIEvent(UIEvent event, const UICallBack& callback);
    static void RemoveAllUIEvent(UIEvent event, const UICallBack& callback);
    static void RegisterEvent(const std::string& name, UIEvent event, const UICallBack& callback);

    static void Dispatch(UIWindowBase* window, UIEvent event, const Args& args = {});

private:
    using Listeners = std::map<UIEvent, UICallBack>;

    static inline Listeners s_allUIEvents;
    static inline std::map<std::string, Listeners> s_singleUIEvents;
};

}  // namespace tamberlode
